// The revision file: whatever it held, an append keeps its bytes as they
// were and adds whole lines, each wanted line at most once and in the order
// given; the same append made again adds nothing.
//
// Input: the file's bytes, a NUL, then the lines to append; without a NUL
// the file's own lines are appended to it again.
#include "commun.h"
#include "drill/fichiersexercice.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::preparer();
    QDir().mkdir(QStringLiteral("u"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString fichier = QStringLiteral("u/rev-l.txt");
    const QByteArray tout = fuzz::octets(data, size);
    const qsizetype nul = tout.indexOf('\0');
    const QByteArray avant = nul < 0 ? tout : tout.left(nul);
    const QStringList demandees =
        core::splitLines(core::decode1252(nul < 0 ? tout : tout.mid(nul + 1)));
    QStringList voulues; // the lines a drill can miss
    for (const QString &l : demandees)
        if (fuzz::ligneDeListe(l))
            voulues.append(l);
    if (avant.isEmpty() && (size % 2) == 1)
        QFile::remove(fichier); // missing: counts as empty, and is created
    else
        fuzz::ecrireOctets(fichier, avant);

    EXIGER(drill::ajouterRevisions(fichier, voulues));
    const QByteArray apres = fuzz::lireOctets(fichier);
    EXIGER(apres.startsWith(avant));
    // What was added: a line end closing an open last line, then whole lines
    // among those wanted, each once, in the order given.
    QByteArray ajout = apres.mid(avant.size());
    const bool ouverte = !avant.isEmpty() && !avant.endsWith('\r') && !avant.endsWith('\n');
    if (ouverte && !ajout.isEmpty()) {
        EXIGER(ajout.startsWith("\r\n"));
        ajout = ajout.mid(2);
    }
    EXIGER(ajout.isEmpty() || ajout.endsWith("\r\n"));
    const QStringList ajoutees = core::splitLines(core::decode1252(ajout));
    qsizetype suivante = 0;
    for (const QString &l : ajoutees) {
        EXIGER(ajoutees.count(l) == 1);
        while (suivante < voulues.size() && voulues[suivante] != l)
            ++suivante;
        EXIGER(suivante < voulues.size());
    }

    // Every wanted line is now found: the same append adds nothing.
    EXIGER(drill::ajouterRevisions(fichier, voulues));
    EXIGER(fuzz::lireOctets(fichier) == apres);
    return 0;
}
