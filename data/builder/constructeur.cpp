/*
 * Builds the working folder piece by piece and makes only what is absent. construireDossier first
 * checks which of the list folder, the marker lists, the images, the sound and the notes file
 * exist. It loads the dictionary into a Lexique only when something missing needs it, then writes
 * each missing piece in turn. It records each path it makes in bilan.crees and each omission in
 * bilan.avertissements. The list folder is written whole under a temporary name and renamed at the
 * end; single files go through a ".partiel" name or QSaveFile, so that a failed write does not
 * leave a partial file under the final name.
 */
#include "builder/constructeur.h"

#include "builder/carillon.h"
#include "builder/images.h"
#include "builder/notes.h"

#include "core/textfile.h"
#include "drill/son.h"
#include "menu/catalogue.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <optional>

namespace donnees {

namespace {

const QString kListes = QStringLiteral("listes");
const QString kNotes = QStringLiteral("infosouris.txt");
// The list folder is written under this name and renamed when complete, so
// that a build cut short never leaves a half list folder that would never
// be completed.
const QString kListesPartielles = QStringLiteral("listes.partiel");

// QSaveFile writes to a temporary file and replaces the target only on commit; a short write
// returns before commit, so the uncommitted data is discarded and any earlier file at `chemin`
// stays as it was.
bool ecrireOctets(const QString &chemin, const QByteArray &octets)
{
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(octets) != octets.size())
        return false;
    return f.commit();
}

// Text lines through the program's file format, into a temporary name
// first.
bool ecrireLignes(const QString &chemin, const QStringList &lignes)
{
    // Writing under the ".partiel" name lets a failed writeLines be cleaned up without touching a
    // previous file at `chemin`.
    const QString partiel = chemin + QStringLiteral(".partiel");
    if (!core::writeLines(partiel, lignes)) {
        QFile::remove(partiel);
        return false;
    }
    // QFile::rename does not overwrite an existing file, so the old one is removed first.
    QFile::remove(chemin);
    return QFile::rename(partiel, chemin);
}

// Each line needs at least one solution, since front() is read. The stable sort keeps the file
// order among draws of equal frequency; the second sort then puts the kept dozen back in order of
// their solutions.
QStringList lignesPerso(const std::map<QString, Liste> &listes)
{
    // A dozen of the likeliest 7-letter draws of the lists of weight 0 and 1.
    std::vector<LigneListe> l;
    // A missing file just adds nothing; with both missing the example list is empty.
    for (const char *f : {"7v0.txt", "7v1.txt"}) {
        const auto it = listes.find(QString::fromLatin1(f));
        if (it != listes.end())
            l.insert(l.end(), it->second.lignes.begin(), it->second.lignes.end());
    }
    std::stable_sort(l.begin(), l.end(), [](const LigneListe &a, const LigneListe &b) {
        return frequenceTirage(a.solutions.front()) > frequenceTirage(b.solutions.front());
    });
    // At most 12 lines, fewer when the two lists hold fewer.
    if (l.size() > 12)
        l.resize(12);
    std::sort(l.begin(), l.end(), [](const LigneListe &a, const LigneListe &b) {
        return a.solutions < b.solutions;
    });
    QStringList r;
    for (const LigneListe &x : l)
        r << x.texte();
    return r;
}

// What the marker list `nom` holds; the three lists of the editions of the
// official dictionary cannot be worked out from ours and stay empty.
QStringList lignesMarqueur(const QString &nom, const Lexique *lx, const std::vector<const Mot *> &mots)
{
    // Without a lexicon, vbi and inv fall through to an empty list, as the ods lists always do.
    if (nom == u"vbi.txt" && lx)
        return participesInvariables(*lx, mots);
    if (nom == u"inv.txt" && lx)
        return motsInvariables(*lx, mots);
    return {};
}

// Must stay in step with lignesMarqueur: it decides whether a missing marker has to wait for the
// dictionary.
bool marqueurAvecLexique(const QString &nom)
{
    return nom == u"vbi.txt" || nom == u"inv.txt";
}

} // namespace

// construireDossier gives no warning for an empty list whose name starts with "ods", which covers
// the first three.
QStringList nomsMarqueurs()
{
    return {QStringLiteral("ods5.txt"), QStringLiteral("ods6.txt"), QStringLiteral("ods7.txt"),
            QStringLiteral("vbi.txt"), QStringLiteral("inv.txt")};
}

// Tries fr, then fr_FR, then every fr*.aff of the folder in name order; the first base with both
// an .aff and a .dic file wins. With only fr_CA.aff and fr_CA.dic present, fr and fr_FR fail and
// fr_CA is taken.
bool trouverDictionnaire(const QString &dossier, QString &aff, QString &dic)
{
    const QDir d(dossier);
    QStringList bases = {QStringLiteral("fr"), QStringLiteral("fr_FR")};
    // chopped(4) drops ".aff"; fr.aff itself is listed again here, which only repeats a base
    // already tried.
    for (const QString &f : d.entryList({QStringLiteral("fr*.aff")}, QDir::Files, QDir::Name))
        bases << f.chopped(4);
    for (const QString &b : bases) {
        const QString a = d.filePath(b + QStringLiteral(".aff"));
        const QString c = d.filePath(b + QStringLiteral(".dic"));
        if (QFileInfo(a).isFile() && QFileInfo(c).isFile()) {
            aff = a;
            dic = c;
            return true;
        }
    }
    return false;
}

bool chargerLexique(const QString &aff, const QString &dic, Lexique &lx, QString &erreur)
{
    Hunspell h;
    // Forms with these are never playable: skipping them early saves most
    // of the unfolding (the elided l', d', qu' forms).
    h.ignorerCaracteres(QStringLiteral("'’-. 0123456789"));
    // The unreadable-file and empty-dictionary messages come from Hunspell::charger through
    // `erreur`.
    if (!h.charger(aff, dic, erreur))
        return false;
    lx.construire(h);
    // A dictionary that reads but unfolds to no word counts as a failure too.
    if (lx.mots().empty()) {
        erreur = QStringLiteral("le dictionnaire %1 ne donne aucun mot").arg(dic);
        return false;
    }
    return true;
}

// Personal lines are skipped because those files belong to the player. The example list and the
// marker lists are assigned last, so they replace any same-named entry made from the catalogue.
std::map<QString, QStringList> fichiersListes(const Lexique &lx,
                                              const std::map<QString, Liste> &listes,
                                              const std::vector<const Mot *> &mots,
                                              QStringList &manquants)
{
    std::map<QString, QStringList> r;
    for (const menu::Ligne &ligne : menu::toutesLesLignes()) {
        // Several menu lines can name one file; it is filled only once.
        if (ligne.perso() || r.count(ligne.fichier))
            continue;
        const auto it = listes.find(ligne.fichier);
        if (it == listes.end()) {
            manquants << ligne.fichier;
            continue;
        }
        const QStringList textes = it->second.textes();
        r[ligne.fichier] = textes;
        // Each part is cut from the full text; with three parts, partie(textes, 3, i) is called
        // for i = 0, 1, 2.
        const QStringList parties = menu::fichiersParties(ligne);
        for (int i = 0; i < parties.size(); ++i)
            r[parties[i]] = partie(textes, int(parties.size()), i);
    }
    r[QString::fromLatin1(kPerso)] = lignesPerso(listes);
    for (const QString &m : nomsMarqueurs())
        r[m] = lignesMarqueur(m, &lx, mots);
    return r;
}

bool construireDossier(const Options &options, Bilan &bilan)
{
    QElapsedTimer chrono;
    chrono.start();
    QDir dossier(options.dossier);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(options.dossier)) {
        bilan.erreur = QStringLiteral("Impossible de créer le dossier de travail %1.").arg(options.dossier);
        return false;
    }
    const auto existe = [&](const QString &relatif) { return QFileInfo::exists(dossier.filePath(relatif)); };

    // What is missing, and whether any of it needs the dictionary.
    const bool listesManquantes = !existe(kListes);
    QStringList marqueursManquants;
    // Markers are only looked for inside an existing list folder; when the whole folder is
    // missing, fichiersListes writes them with it.
    if (!listesManquantes)
        for (const QString &m : nomsMarqueurs())
            if (!existe(kListes + u'/' + m))
                marqueursManquants << m;
    QList<FichierImage> imagesManquantes;
    for (const FichierImage &i : fichiersImages())
        if (!existe(i.nom))
            imagesManquantes << i;
    const bool notesManquantes = !existe(kNotes);
    const bool sonManquant = !existe(QString::fromLatin1(drill::kSonFinDeListe));

    // The sound never needs the dictionary; each image says whether it does.
    bool besoinLexique = listesManquantes || notesManquantes;
    for (const QString &m : marqueursManquants)
        besoinLexique = besoinLexique || marqueurAvecLexique(m);
    for (const FichierImage &i : imagesManquantes)
        besoinLexique = besoinLexique || i.besoinLexique;

    std::optional<Lexique> lexique;
    std::map<QString, Liste> listes;
    QString pourquoi;
    // `pourquoi` keeps the reason the dictionary is unavailable, and it is repeated in every
    // warning or error that this reason causes.
    if (besoinLexique) {
        QString aff, dic;
        if (!trouverDictionnaire(options.dossierDictionnaire, aff, dic)) {
            pourquoi = QStringLiteral("dictionnaire introuvable dans %1 (fr.aff et fr.dic ; "
                                      "paquet hunspell-fr-comprehensive)")
                           .arg(options.dossierDictionnaire);
        } else {
            lexique.emplace();
            // On failure the optional is emptied, so `lx` below is null exactly as when no
            // dictionary is found.
            if (!chargerLexique(aff, dic, *lexique, pourquoi))
                lexique.reset();
            else
                listes = construireListes(*lexique);
        }
    }
    const Lexique *lx = lexique ? &*lexique : nullptr;
    std::vector<const Mot *> motsListes;
    // Without a lexicon `motsListes` stays empty; lignesMarqueur does not read it then.
    if (lx)
        motsListes = motsDesListes(*lx, listes);
    bool ok = true;

    if (listesManquantes) {
        if (!lx) {
            bilan.erreur = QStringLiteral("Listes non construites : %1.").arg(pourquoi);
            ok = false;
        } else {
            QStringList manquants;
            const auto fichiers = fichiersListes(*lx, listes, motsListes, manquants);
            for (const QString &m : manquants)
                bilan.avertissements << QStringLiteral("aucune recette pour %1").arg(m);
            // A listes.partiel left by a build that was cut short is removed first, so that none
            // of its stale files can be renamed into listes.
            QDir(dossier.filePath(kListesPartielles)).removeRecursively();
            bool ecrit = dossier.mkpath(kListesPartielles);
            // Files go out in the map's name order; the first failed write stops the loop and
            // leaves `ecrit` false.
            for (const auto &[nom, lignes] : fichiers) {
                if (!ecrit)
                    break;
                ecrit = core::writeLines(dossier.filePath(kListesPartielles + u'/' + nom), lignes);
                // The ods lists are empty by design, so they raise no warning.
                if (lignes.isEmpty() && !nom.startsWith(QStringLiteral("ods")))
                    bilan.avertissements << QStringLiteral("%1 est vide").arg(nom);
            }
            if (ecrit)
                ecrit = dossier.rename(kListesPartielles, kListes);
            if (ecrit) {
                bilan.crees << kListes + u'/';
            } else {
                // On any failure the partial folder is removed, and the next build starts the list
                // folder afresh.
                QDir(dossier.filePath(kListesPartielles)).removeRecursively();
                bilan.erreur = QStringLiteral("Impossible d'écrire le dossier %1.").arg(dossier.filePath(kListes));
                ok = false;
            }
        }
    }

    // This list is only filled when the list folder already existed, so it never repeats files
    // written just above.
    for (const QString &m : marqueursManquants) {
        // The ods markers need no lexicon and are written empty even without a dictionary.
        if (marqueurAvecLexique(m) && !lx) {
            bilan.avertissements << QStringLiteral("%1 non construit : %2").arg(m, pourquoi);
            continue;
        }
        const QString relatif = kListes + u'/' + m;
        if (ecrireLignes(dossier.filePath(relatif), lignesMarqueur(m, lx, motsListes)))
            bilan.crees << relatif;
        else
            bilan.avertissements << QStringLiteral("impossible d'écrire %1").arg(relatif);
    }

    if (!imagesManquantes.isEmpty())
        dossier.mkpath(QStringLiteral("images"));
    for (const FichierImage &i : imagesManquantes) {
        if (i.besoinLexique && !lx) {
            bilan.avertissements << QStringLiteral("%1 non dessinée : %2").arg(i.nom, pourquoi);
            continue;
        }
        const QImage image = dessiner(i.nom, lx);
        const QString partiel = dossier.filePath(i.nom + QStringLiteral(".partiel"));
        // The format comes from the final name because the ".partiel" suffix would keep
        // QImage::save from guessing it: ".bmp" gives BMP, any other name PNG.
        const QByteArray format = i.nom.endsWith(QStringLiteral(".bmp")) ? "BMP" : "PNG";
        // A null image from dessiner counts as a failure, like a failed save or rename; the
        // partial file is then removed.
        if (!image.isNull() && image.save(partiel, format.constData())
            && QFile::rename(partiel, dossier.filePath(i.nom))) {
            bilan.crees << i.nom;
        } else {
            QFile::remove(partiel);
            bilan.avertissements << QStringLiteral("impossible d'écrire %1").arg(i.nom);
        }
    }

    // The sound is made from wavCarillon alone, so it is written even without a dictionary.
    if (sonManquant) {
        const QString nom = QString::fromLatin1(drill::kSonFinDeListe);
        if (ecrireOctets(dossier.filePath(nom), wavCarillon()))
            bilan.crees << nom;
        else
            bilan.avertissements << QStringLiteral("impossible d'écrire %1").arg(nom);
    }

    if (notesManquantes) {
        if (!lx)
            bilan.avertissements << QStringLiteral("%1 non construit : %2").arg(kNotes, pourquoi);
        else if (ecrireLignes(dossier.filePath(kNotes), lignesNotes(*lx, motsListes)))
            bilan.crees << kNotes;
        else
            bilan.avertissements << QStringLiteral("impossible d'écrire %1").arg(kNotes);
    }
    bilan.millisecondes = chrono.elapsed();
    // Only the list folder can make the result false; missing markers, images, sound or notes only
    // add warnings.
    return ok;
}

} // namespace donnees
