#include "drill/son.h"

#include <QApplication>

namespace drill {

void SonSysteme::jouerSynchrone(const QString &fichierWav)
{
    Q_UNUSED(fichierWav);
    QApplication::beep();
}

void SonSysteme::bip()
{
    QApplication::beep();
}

} // namespace drill
