#pragma once
// The menu's "Date" and "%" columns computed from the history text, without
// widgets: the latest series of each row's list, divided lists rolled up
// from their parts, and the colour of a score against the two thresholds.
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>

namespace progress {

inline constexpr int kLignes = 8;

// One row of the category shown.
struct ListeLigne {
    QString fichier;    // list file name without folder; empty matches nothing
    QStringList parties; // part file names, a first; empty when not divided
};

enum class Couleur { Aucune, Verte, Orange, Rouge };

struct Cellule {
    bool trouve = false; // false: the row is left as it was
    QString date;        // dd/mm/yyyy - hh:mm
    QString score;       // "95.5% - T", "91,3% - Ts", "87% - b"
    Couleur couleur = Couleur::Aucune;
};

// Position of a record's "%" (the first from column 21 on), or -1 for a
// damaged record: no "%" there, or no score before it.
qsizetype positionPourcent(QStringView releve);

// Whether the record's last `longueur` characters are its list field: they
// follow a " - " that stands after the "% - " of the score whose "%" is at
// `pourcent`. A bare "ends with" would let "perso.txt" take the series of
// "monperso.txt", and an empty name take every series.
bool champListe(QStringView releve, qsizetype pourcent, qsizetype longueur);

// Colour of a score cell's text: the number before its last 5 characters
// (6 for "% - Ts"), "." as decimal point; Aucune for an empty cell.
Couleur couleurScore(const QString &cellule, int seuilch, int seuilcb);

// A number as the menu shows it: shortest form, ASCII digits, no group
// separator, the locale's decimal separator (95,5 on a French desktop).
QString texteNombre(double valeur, const QLocale &locale);

class ColonnesScore {
public:
    explicit ColonnesScore(const QLocale &locale = QLocale());

    // `lignes`: rows 0.. of the category (at most 8 are used).
    void calculer(const QString &historique, const QList<ListeLigne> &lignes,
                  int seuilch, int seuilcb);
    const std::array<Cellule, kLignes> &cellules() const { return cellules_; }

private:
    // Entries of `derniers`: rows first, then every part, in letter order.
    void afficherpartie(int numligne, int numliste, const QString &suffixe);
    void moyenne2(int a, int b, int numligne);
    void moyenne3(int a, int b, int c, int numligne);
    void moyenne4(int a, int b, int c, int d, int numligne);
    void moyenne(const QList<int> &parties, int numligne);

    QLocale locale_;
    QStringList derniers_;
    std::array<Cellule, kLignes> cellules_;
};

} // namespace progress
