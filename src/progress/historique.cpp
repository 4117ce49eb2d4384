#include "progress/historique.h"

#include "core/textfile.h"

namespace progress {

namespace {

constexpr qsizetype kSeparateur = 3; // " - " before a whole list's name
constexpr qsizetype kExtension = 4;  // ".txt" at the end of a part's name

} // namespace

QString entreeHistorique(QStringView releve, const ListeLigne &liste)
{
    // The names are compared first: most records belong to other lists.
    qsizetype coupe = 0;
    qsizetype longueur = 0;
    if (!liste.fichier.isEmpty() && releve.endsWith(liste.fichier)) {
        longueur = liste.fichier.size();
        coupe = longueur + kSeparateur;
    } else {
        for (const QString &partie : liste.parties) {
            if (!partie.isEmpty() && releve.endsWith(partie)) {
                longueur = partie.size();
                coupe = kExtension;
                break;
            }
        }
    }
    // The name must be the record's last field; what stands before it is
    // listed as it is, a hand-edited or damaged score included.
    if (longueur == 0 || releve.size() < longueur + kSeparateur
        || releve.sliced(releve.size() - longueur - kSeparateur, kSeparateur) != u" - ")
        return QString();
    return releve.chopped(coupe).toString();
}

QStringList histoliste(const QString &historique, const ListeLigne &liste)
{
    QStringList entrees;
    core::ItemReader lecteur(historique);
    while (!lecteur.atEnd()) {
        QString e = entreeHistorique(lecteur.nextView(), liste);
        if (!e.isEmpty())
            entrees.append(std::move(e));
    }
    if (entrees.size() > kMaxHistoliste)
        entrees.remove(0, entrees.size() - kMaxHistoliste);
    return entrees;
}

} // namespace progress
