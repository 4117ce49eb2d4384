// varlune-data <working-folder> [--dic <folder holding fr.aff and fr.dic>]
// Makes what the working folder lacks of the program's data.
#include "builder/constructeur.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

// Converts to the local 8-bit encoding and adds the newline, for both stdout and stderr.
void ecrire(FILE *f, const QString &texte)
{
    std::fputs(texte.toLocal8Bit().constData(), f);
    std::fputc('\n', f);
}

// Qt's notice about a missing XDG_RUNTIME_DIR concerns windows this
// program never opens.
void filtrerMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // QStandardPaths notices and debug messages are dropped; every other message goes to stderr.
    if (message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    if (type != QtDebugMsg)
        ecrire(stderr, message);
}

int usage()
{
    ecrire(stderr, QStringLiteral("Usage : varlune-data <dossier-de-travail> [--dic <dossier de fr.aff et fr.dic>]"));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // Only pictures are drawn: no window, no display needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before QGuiApplication is built, so messages raised while it is constructed also
    // go through the filter.
    qInstallMessageHandler(filtrerMessages);
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    donnees::Options options;
    // "--dic" takes the next argument, and a missing value ends with usage and exit code 1. The
    // first bare argument is the working folder, and a second one is an error. "-h" prints the
    // usage to stderr but exits with 0.
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u"--dic") {
            if (++i >= args.size())
                return usage();
            options.dossierDictionnaire = args[i];
        } else if (args[i] == u"-h" || args[i] == u"--help") {
            usage();
            return 0;
        } else if (options.dossier.isEmpty()) {
            options.dossier = args[i];
        } else {
            return usage();
        }
    }
    if (options.dossier.isEmpty())
        return usage();

    donnees::Bilan bilan;
    // Warnings are printed even when the build fails. Exit codes are 1 for bad arguments, 2 for a
    // failed build and 0 otherwise.
    const bool ok = donnees::construireDossier(options, bilan);
    for (const QString &a : bilan.avertissements)
        ecrire(stderr, QStringLiteral("varlune-data : ") + a);
    if (!ok) {
        ecrire(stderr, QStringLiteral("varlune-data : ") + bilan.erreur);
        return 2;
    }
    // An empty list of created files means the folder already held everything.
    if (bilan.crees.isEmpty())
        ecrire(stdout, QStringLiteral("varlune-data : rien à créer dans %1").arg(options.dossier));
    else
        ecrire(stdout, QStringLiteral("varlune-data : %1 créé(s) dans %2 en %3 ms")
                           .arg(bilan.crees.join(QStringLiteral(", ")), options.dossier)
                           .arg(bilan.millisecondes));
    return 0;
}
