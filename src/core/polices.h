#pragma once
// The windows name Windows fonts; these map each name to a free look-alike
// so the code keeps the names it was designed with.
#include <QFont>
#include <QString>
#include <QStringList>

namespace core {

struct Substitution {
    const char *nom;        // the Windows font name the windows ask for
    QStringList remplacants; // look-alikes, best first
};

// The table installerPolices() applies.
QList<Substitution> substitutionsPolices();

// A font of `points` points on the layouts' scale (20 twips a point, 15 twips
// a pixel), set in pixels so the windows' fixed geometry holds on any screen.
QFont policePoints(const QString &famille, double points, bool gras = false);

// Windows' default dialog font: MS Sans Serif 8 pt.
QFont policeDialogue();

// Installs the substitutions and makes the dialog font the application's
// default font. Call once QApplication exists.
void installerPolices();

} // namespace core
