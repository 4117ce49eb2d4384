#include "menu/survols.h"

#include "menu/aide.h"
#include "menu/catalogue.h"
#include "menu/form3.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace menu {

Survols::Survols(Form3 &menu) : QObject(&menu), menu_(menu)
{
    for (int k = 0; k < kLignesMax; ++k) {
        surveiller(menu.Label1[k], QStringLiteral("Label1"), k);
        surveiller(menu.Label6[k], QStringLiteral("Label6"), k);
        surveiller(menu.Command6[k], QStringLiteral("Command6"), k);
        surveiller(menu.Command14[k], QStringLiteral("Command14"), k);
        surveiller(menu.Command22[k], QStringLiteral("Command22"), k);
    }
    surveiller(menu.app, QStringLiteral("app"));
    surveiller(menu.Command10, QStringLiteral("Command10"));
    surveiller(menu.Command12, QStringLiteral("Command12"));
    surveiller(menu.Command13, QStringLiteral("Command13"));
    surveiller(menu.Text2, QStringLiteral("Text2"));
}

void Survols::surveiller(QWidget *controle, const QString &nom, int indice)
{
    controles_.insert(controle, {nom, indice});
    // Moves without a button pressed reach the control too.
    controle->setMouseTracking(true);
    controle->installEventFilter(this);
}

bool Survols::eventFilter(QObject *objet, QEvent *e)
{
    // Every move over a control writes its help again, so a warning that
    // came meanwhile goes with the next move where the help empties the
    // second line.
    if (e->type() == QEvent::MouseMove) {
        const auto it = controles_.constFind(objet);
        if (it != controles_.cend())
            survoler(it->first, it->second);
    }
    return QObject::eventFilter(objet, e);
}

void Survols::survoler(const QString &nom, int indice)
{
    const bool titre = nom == QLatin1String("Label1");
    // A blank title is a row the screen does not show (or the table was
    // just cleared): nothing there to explain, and no warning to take away.
    if (titre && menu_.Label1[indice]->text().isEmpty())
        return;
    if (titre || nom == QLatin1String("Command14")) {
        menu_.Label13->clear();
        const QString texte =
            titre ? aideTitre(menu_.codecat, indice) : aideTout(menu_.codecat, indice);
        if (!texte.isEmpty())
            menu_.Label11->setText(texte);
        return;
    }
    if (nom == QLatin1String("Text2")) {
        if (menu_.codecat == QLatin1String(kCodeAutres)) {
            menu_.Label13->setText(aidePersoSeconde());
            menu_.Label11->setText(aidePersoInformation());
        }
        return;
    }
    if (const AideFixe *aide = aideFixe(nom)) {
        if (aide->videSeconde)
            menu_.Label13->clear();
        menu_.Label11->setText(QString::fromUtf8(aide->texte));
    }
}

} // namespace menu
