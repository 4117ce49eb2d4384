// The line reader, the item reader and the line writers on any bytes: the
// code page round-trips, no character is lost or made up between the text
// and its lines, what is written reads back the same, an append keeps the
// old bytes and adds one line, and items agree with lines on plain text.
#include "commun.h"

#include <QStringView>

namespace {

bool blancs(QStringView v)
{
    for (QChar c : v)
        if (c != u' ')
            return false;
    return true;
}

QStringView sansBlancsDevant(QStringView v)
{
    qsizetype i = 0;
    while (i < v.size() && v[i] == u' ')
        ++i;
    return v.sliced(i);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::preparer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray brut = fuzz::octets(data, size);
    const QString texte = core::decode1252(brut);
    EXIGER(texte.size() == brut.size());
    EXIGER(core::encode1252(texte) == brut);

    // Lines: every character is in a line or is one of its line ends.
    const QStringList lignes = core::splitLines(texte);
    const QList<QStringView> vues = core::splitLineViews(texte);
    EXIGER(vues.size() == lignes.size());
    qsizetype fins = 0, finsSeules = 0, longueur = 0;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (texte[i] == u'\r' || texte[i] == u'\n') {
            ++finsSeules;
            if (!(texte[i] == u'\n' && i > 0 && texte[i - 1] == u'\r'))
                ++fins;
        }
    }
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        EXIGER(vues[i] == lignes[i]);
        EXIGER(!lignes[i].contains(u'\r') && !lignes[i].contains(u'\n'));
        longueur += lignes[i].size();
    }
    EXIGER(longueur + finsSeules == texte.size());
    const bool ouverte = !texte.isEmpty() && texte.back() != u'\r' && texte.back() != u'\n';
    EXIGER(lignes.size() == fins + (ouverte ? 1 : 0));

    // The same through a file; then written and read again; then appended.
    fuzz::ecrireOctets(QStringLiteral("f.txt"), brut);
    QString relu;
    QStringList lignesLues;
    EXIGER(core::readText(QStringLiteral("f.txt"), relu) && relu == texte);
    EXIGER(core::readLines(QStringLiteral("f.txt"), lignesLues) && lignesLues == lignes);
    EXIGER(core::writeLines(QStringLiteral("g.txt"), lignes));
    EXIGER(core::readLines(QStringLiteral("g.txt"), lignesLues) && lignesLues == lignes);
    const QString ajout = lignes.value(0, QStringLiteral("ABC;DEF"));
    EXIGER(core::appendLine(QStringLiteral("f.txt"), ajout));
    const QByteArray apres = fuzz::lireOctets(QStringLiteral("f.txt"));
    EXIGER(apres.startsWith(brut));
    EXIGER(core::readLines(QStringLiteral("f.txt"), lignesLues) && lignesLues == lignes + QStringList{ajout});

    // Items: the streaming view and the copy agree, whatever the text.
    QStringList items;
    {
        core::ItemReader a(texte), b(texte);
        while (!a.atEnd()) {
            const QStringView v = a.nextView();
            const QString c = b.next();
            EXIGER(v == c);
            EXIGER(b.atEnd() == a.atEnd());
            items.append(c);
        }
        EXIGER(b.atEnd());
    }
    if (!texte.contains(u'"')) {
        for (const QString &i : items)
            EXIGER(!i.contains(u',') && !i.contains(u'\r') && !i.contains(u'\n'));
    }
    // Without commas, quotes and tabs an item is its line less its leading
    // blanks (trailing blanks may go); a last line of blanks holds none.
    if (!texte.contains(u',') && !texte.contains(u'"') && !texte.contains(u'\t')) {
        qsizetype attendus = lignes.size();
        if (ouverte && blancs(lignes.last()))
            --attendus;
        EXIGER(items.size() == attendus);
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QStringView l = sansBlancsDevant(lignes[i]);
            EXIGER(l.startsWith(items[i]) && blancs(l.sliced(items[i].size())));
        }
    }
    // A quoted line is one item, commas and all.
    for (const QString &l : lignes.mid(0, 4)) {
        if (l.contains(u'"'))
            continue;
        EXIGER(core::readItems(u'"' + l + QStringLiteral("\"\r\n")) == QStringList{l});
    }
    return 0;
}
