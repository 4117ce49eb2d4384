#include "application.h"
#include "core/polices.h"
#include "users/form2.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>

// The program works in the current directory: the run script starts it in
// the working folder that holds users.dat, listes/, images/ and the sound.
int main(int argc, char *argv[])
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varlune"));
    core::installerPolices();
    const QString icone = QStringLiteral("images/varlune.png");
    if (QFileInfo::exists(icone))
        QApplication::setWindowIcon(QIcon(icone));
    Application app;
    app.form2().show();
    return qapp.exec();
}
