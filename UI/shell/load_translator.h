#pragma once
// Installs the translation of a language code ("Chs", "Eng", ...) from the
// "lang" folder beside the executable, replacing the one installed before. A
// missing file leaves the untranslated English texts.

#include <QString>

void LoadTranslator(const QString& code);
