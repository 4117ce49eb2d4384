#pragma once
// The single-solution drill engine: the loaded list, the sample, the pages,
// the correction's verdicts, both elimination rules, the run's misses, the
// revision file, the compaction and the history record. No widget here: the
// window `Form1` reads its controls, hands the answers over and paints what
// comes back.
#include "drill/communmoteurs.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <random>
#include <vector>

namespace drill {

// The marker word lists, in the order a correction reads them.
enum Marqueur : unsigned {
    MarqueurOds5 = 1u << 0,
    MarqueurOds6 = 1u << 1,
    MarqueurOds7 = 1u << 2,
    MarqueurVbi = 1u << 3,
    MarqueurInv = 1u << 4,
};
inline constexpr int kNbMarqueurs = 5;
// listes/ods5.txt ... listes/inv.txt, bit i of a row's markers for entry i.
extern const char *const kListesMarqueurs[kNbMarqueurs];
inline constexpr auto kFichierNotes = "infosouris.txt";

// What the seconds-rule lamp `voyant` is told by a verdict.
enum class Voyant { Inchange, OK, NON };

// How a wrong answer is shown.
enum class Traitement { Juste, Vide, Rallong, Autre };

// The rule line and run context as the window holds them at a correction.
struct ReglesCorrection {
    QString toue;
    QString typ;
    QString util;
    bool app = false;       // learning box
    bool secondes = false;  // `Label6` begins with "s"
    double seuil = 1;       // number read from `seuiltxt`
    int casecourante = -1;  // the answer box that had the focus last
    int tempscase = 0;
};

// One row of a corrected page, as it is to be shown.
struct LigneCorrigee {
    bool juste = false;
    Traitement traitement = Traitement::Juste;
    QString tirage;            // the draw of the row
    QString attendu;           // its solution
    QString texteTirage;       // the draw box after correction
    QString texteSolution;     // the answer box after correction
    QString infobulleTirage;   // empty: none
    QString infobulleSolution; // empty: none
    bool barre = false;        // answer struck through
    bool plat = false;         // the row has a note
    unsigned marqueurs = 0;    // Marqueur bits
};

struct Correction {
    int lignes = 0;   // filled rows of the page
    int trouves = 0;  // right answers
    std::vector<LigneCorrigee> rangees; // rows 0 .. lignes - 1
    Voyant voyant = Voyant::Inchange;
    bool finDeListe = false;
    bool revisionEchouee = false; // a missed line could not be appended
};

class MoteurUnique {
public:
    static constexpr int kLignesPage = 30;

    struct Chargement {
        qsizetype lignes = 0;   // draws loaded
        qsizetype ignorees = 0; // lines without ';', with an empty draw, empty
        bool introuvable = false;
    };

    // Loads the list (every earlier run is forgotten): counts start at 0.
    Chargement charger(const QString &fichier);
    // Keeps k distinct lines drawn at random, in the order drawn (all of
    // them, shuffled, when the list is shorter).
    void echantillonner(qsizetype k, std::mt19937_64 &hasard);
    // The last draw loaded has 9 characters or more: the smaller font.
    bool dernierTirageLong() const { return dernierTirageLong_; }

    // Draws the next page; returns its number of filled rows.
    int nouvellePage(std::mt19937_64 &hasard);
    int lignesPage() const { return lignesPage_; }
    // Row's draw, or an empty text for an empty row.
    QString tirageDeLigne(int ligne) const;
    QString solutionDeLigne(int ligne) const;
    bool ligneRemplie(int ligne) const;

    // Seconds-rule verdict of a row whose answer box is left.
    Voyant juger(int ligne, const QString &reponse, int tempscase, double seuil);

    // Corrects the page in progress with the answers of rows 0 to 29:
    // markers, notes, verdicts, successes, eliminations, misses, revision
    // file, compaction.
    Correction corriger(const QStringList &reponses, const ReglesCorrection &regles);

    // Appends the run's record to util/hist.dat (nothing for an empty run).
    Historique enregistrerFin(const QDateTime &quand, const QString &toue, const QString &util);
    double pourc = 0; // score of the last finished run, percent

    // Engine state.
    QString fich;
    std::vector<QString> tirages; // "" = eliminated until the compaction
    std::vector<QString> sols;
    std::vector<int> reussites;
    qsizetype nbtirages = 0;
    qsizetype nbmots = 0;
    qsizetype nbfautes = 0;
    std::vector<QString> motsrates; // distinct missed lines, first miss first
    std::array<int, kLignesPage> pagetirages{};
    std::array<int, kLignesPage> etatligne{};

private:
    bool dejarate(const QString &ligne) const { return rates_.contains(ligne); }
    void purgerliste();

    QSet<QString> rates_; // the lines of motsrates, for the look-up
    int lignesPage_ = 0;
    bool dernierTirageLong_ = false;
};

} // namespace drill
