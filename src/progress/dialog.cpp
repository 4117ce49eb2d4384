#include "progress/dialog.h"

#include "application.h"
#include "core/twips.h"
#include "menu/catalogue.h"
#include "menu/form3.h"
#include "progress/historique.h"
#include "progress/majmenu.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>

using core::px;

Dialog::Dialog(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Dialog"));
    // A fixed dialog frame with its close box only, kept out of the taskbar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(px(4560), px(8160));

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(core::rectTwips(0, 0, 4575, 8175));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setFocus();

    charger();
}

void Dialog::charger()
{
    // Loaded afresh, the window comes back to its own place, wherever the
    // user had moved it.
    move(px(5235), px(1830));
    setWindowTitle(progress::kLegendeHistorique);
    Text1->clear();
}

void Dialog::closeEvent(QCloseEvent *e)
{
    charger();
    QWidget::closeEvent(e);
}

void Dialog::ajouter(const QString &titre, const QStringList &entrees)
{
    if (!isVisible())
        charger();
    setWindowTitle(windowTitle() + QStringLiteral(" - ") + titre);
    if (!entrees.isEmpty()) {
        QTextCursor c(Text1->document());
        c.movePosition(QTextCursor::End);
        c.insertText(entrees.join(u'\n') + u'\n');
    }
    show();
    raise();
    activateWindow();
    // The row's latest series ends the text: it is the line brought into view.
    Text1->moveCursor(QTextCursor::End);
    Text1->ensureCursorVisible();
}

namespace progress {

void Label6_Click(Form3 &menu, int Index)
{
    if (Index < 0 || Index >= menu::kLignesMax)
        return;
    Application &app = menu.application();
    // The personal row goes by the name its own actions use, taken when the
    // screen opened or at its last "OK", not by the box as it stands.
    const QString perso = menu.fichierscat.value(QString::fromLatin1(menu::kCodeAutres))
                              .at(menu::kLignePerso);
    const ListeLigne liste = listeDeLigne(menu.codecat, Index, perso);
    const QStringList entrees = histoliste(lireHistorique(app.contexte().util), liste);
    app.dialog().ajouter(menu.Label1[Index]->text(), entrees);
}

} // namespace progress
