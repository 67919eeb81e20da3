#include "audio/audio_form.h"

AudioForm::AudioForm(QWidget* parent)
    : PlaceholderPage(tr("Audio"), parent)
{
    setObjectName(QStringLiteral("AudioForm"));
}
