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

bool ajouterRevisions(const QString &chemin, const QStringList &lignes)
{
    // Each wanted line, and whether the file (or an earlier append) has it.
    QHash<QStringView, bool> presentes;
    for (const QString &l : lignes)
        presentes.insert(QStringView(l), false);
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
    for (const QString &l : lignes) {
        bool &presente = presentes[QStringView(l)];
        if (!presente)
            ok = core::appendLine(chemin, l) && ok;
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
