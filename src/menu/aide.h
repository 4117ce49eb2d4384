#pragma once
// The menu's help texts: what the information line `Label11` and the second
// line `Label13` say when the pointer comes over a control. Data kept beside
// the catalogue, keyed like it by category code and row; no widgets.
#include <QString>

namespace menu {

// Text of a row's title (`Label1`), or empty when the row has none.
QString aideTitre(const QString &code, int ligne);
// Text of a row's "Tout" button (`Command14`), or empty when it has none.
QString aideTout(const QString &code, int ligne);

// The controls whose text does not depend on the row.
struct AideFixe {
    const char *controle; // object name, without the "_k" of a control array
    const char *texte;    // for `Label11`, UTF-8
    bool videSeconde;     // `Label13` is emptied first
};

// The fixed text of a control ("app", "Command10", "Command12", "Command13",
// "Command6", "Command22", "Label6"); nullptr for any other.
const AideFixe *aideFixe(const QString &controle);

// The personal list's file-name box `Text2`, on the "autres" screen only.
QString aidePersoInformation(); // for `Label11`
QString aidePersoSeconde();     // for `Label13`: the hint and the address
// Where the list author publishes lists, shown on its own line. The real
// page is not known to us: a reserved example address stands in until it is.
inline constexpr auto kAdresseCorvel = "https://varlune.example/listes";

} // namespace menu
