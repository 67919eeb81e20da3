#pragma once

// Registers the compiled-in pictures (":/pic/...", ":/picorvane/...", ":/png/...").
// OrvaneUi is a static library, so the resource object is only linked and
// registered when something calls this; call it once, after the QApplication
// is created and before any widget loads a picture.
void InitKitResources();
