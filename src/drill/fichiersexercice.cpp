#include "drill/fichiersexercice.h"

#include "core/textfile.h"

#include <QHash>

namespace drill {

bool lireLigneUnique(const QString &ligne, LigneUnique &out)
{
    const qsizetype p = ligne.indexOf(u';');
    if (p <= 0)
        return false;
    out.tirage = ligne.left(p);
    out.solution = ligne.mid(p + 1);
    return true;
}

bool lireLigneMulti(const QString &ligne, LigneMulti &out)
{
    const qsizetype p = ligne.indexOf(u';');
    if (p <= 0)
        return false;
    out.tirage = ligne.left(p);
    out.solutions = ligne.mid(p + 1).split(u';');
    return true;
}

QString repliPartie(const QString &nom)
{
    if (nom.size() >= 6 && nom[nom.size() - 6] == u'_')
        return nom.left(nom.size() - 6) + QStringLiteral(".txt");
    return nom;
}

QString nomRevision(const QString &fichierListe)
{
    QString nom = repliPartie(fichierListe);
    const QString dossier = QString::fromLatin1(kDossierListes);
    if (nom.startsWith(dossier))
        nom = nom.mid(dossier.size());
    return QStringLiteral("rev-") + nom;
}

QString cheminRevision(const QString &util, const QString &fichierListe)
{
    return util + u'/' + nomRevision(fichierListe);
}

namespace {

// The item a line reads back as once it stands in the file: the item reader
// skips leading blanks, which a line of a hand-edited list may have, so the
// line itself would never be found and would be appended at every miss. A
// line the item reader would cut (a comma, a quote) keeps its own text.
QString cleRevision(const QString &ligne)
{
    if (ligne.contains(u',') || ligne.contains(u'"'))
        return ligne;
    const QString item = core::ItemReader(ligne).next();
    return item.isEmpty() ? ligne : item;
}

} // namespace

bool ajouterRevisions(const QString &chemin, const QStringList &lignes)
{
    QStringList cles;
    cles.reserve(lignes.size());
    for (const QString &l : lignes)
        cles.append(cleRevision(l));
    // Each wanted line, and whether the file (or an earlier append) has it.
    QHash<QStringView, bool> presentes;
    for (const QString &c : std::as_const(cles))
        presentes.insert(QStringView(c), false);
    qsizetype aTrouver = presentes.size();
    QString texte;
    core::readText(chemin, texte); // missing: no item yet
    core::ItemReader lecteur(texte);
    while (aTrouver > 0 && !lecteur.atEnd()) {
        const auto it = presentes.find(lecteur.nextView());
        if (it != presentes.end() && !it.value()) {
            it.value() = true;
            --aTrouver;
        }
    }
    bool ok = true;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        bool &presente = presentes[QStringView(cles[i])];
        if (!presente)
            ok = core::appendLine(chemin, lignes[i]) && ok;
        presente = true;
    }
    return ok;
}

int scorePourMille(qint64 mots, qint64 fautes)
{
    const qint64 justes = mots - fautes;
    // round(justes * 1000 / mots), halves up, in exact integers
    return static_cast<int>((2 * justes * 1000 + mots) / (2 * mots));
}

QString texteScore(int pourMille)
{
    const int entier = pourMille / 10;
    const int dixieme = pourMille % 10;
    if (dixieme == 0)
        return QString::number(entier);
    return QString::number(entier) + u'.' + QString::number(dixieme);
}

QString nomListeHistorique(const QString &fich, const QString &toue, const QString &util)
{
    if (toue == u"R")
        return fich.mid(util.size() + 5);
    return fich.mid(7);
}

QString ligneHistorique(const QDateTime &quand, int pourMille, const QString &toue,
                        const QString &nomliste)
{
    QString l = quand.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ")
                + quand.toString(QStringLiteral("HH:mm")) + QStringLiteral(" - ")
                + texteScore(pourMille) + QStringLiteral("% - ");
    if (!toue.isEmpty())
        l += toue + QStringLiteral(" - ");
    return l + nomliste;
}

} // namespace drill
