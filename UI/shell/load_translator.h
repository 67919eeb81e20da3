#pragma once
// Installs the translation of a language code ("Chs", "Eng", ...) from the
// "lang" folder beside the executable, replacing the one installed before,
// together with Qt's own translation of that language (its file dialogs and
// standard buttons) from Qt's translations folder. A missing file leaves the
// untranslated English texts.

#include <QString>

void LoadTranslator(const QString& code);

// The file name of Qt's own translation for a language code
// ("Chs" → "qtbase_zh_CN"); empty for English and unknown codes.
QString QtTranslationName(const QString& code);
