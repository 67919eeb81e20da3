#pragma once

#include <QPixmap>
#include <QString>

// Registers the compiled-in pictures (":/pic/...", ":/picorvane/...", ":/png/...").
// OrvaneUi is a static library, so the resource object is only linked and
// registered when something calls this; call it once, after the QApplication
// is created and before any widget loads a picture.
void InitKitResources();

// A compiled-in picture (":/..."), read once and then handed back as the same
// pixmap; any other path is read every time, as the file may change.
QPixmap CompiledPicture(const QString& path);
