/*
 * Builds one tool window that serves either as an about box or as a picture viewer. Text1 holds
 * the about lines, Image1 and Image2 the two draw pictures, and each showing hides whichever of
 * them it does not use. charge_ records whether the window has been set back to its design state;
 * montrer resets it through chargerDessin only after construction or a close, so a window already
 * open keeps its place. Each picture is read from the working folder on first use and then kept in
 * its label; a missing file leaves a message there instead.
 */
#include "users/dialog1.h"

#include "core/polices.h"
#include "core/twips.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>

namespace users {

// One string per line, the empty strings giving the blank lines; apropos joins them with newlines.
QStringList texteApropos()
{
    return {
        QStringLiteral("Varlune - version 2.2"),
        QString(),
        QStringLiteral("A propos de l'auteur :"),
        QString(),
        QStringLiteral("L'équipe Varlune"),
        QStringLiteral("Des joueurs de Scrabble duplicate, en club comme en tournoi,"),
        QStringLiteral("qui s'entraînent chaque semaine sur les tirages de 7 et 8 lettres."),
        QStringLiteral("Contact : contact@varlune.example"),
        QStringLiteral("Vos remarques, vos questions et vos signalements d'erreurs sont les "
                       "bienvenus."),
        QString(),
        QStringLiteral("Varlune est gratuit : faites-le connaître autour de vous."),
        QStringLiteral("Les nouvelles versions sont annoncées sur la page du logiciel."),
        QStringLiteral("https://varlune.example/"),
    };
}

} // namespace users

namespace {

const QColor kFond(255, 224, 192);
const QString kTitreImages = QStringLiteral("Tirages 7 et 8 lettres avec 6 anagrammes et plus");

} // namespace

Dialog1::Dialog1(Application &, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Dialog1"));
    // A tool window keeps out of the taskbar; no minimise or maximise box.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QPalette p = palette();
    p.setColor(QPalette::Window, kFond);
    setPalette(p);
    setAutoFillBackground(true);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(core::rectTwips(0, 0, 8500, 4125));
    Text1->setFont(core::policePoints(QStringLiteral("MS Sans Serif"), 9.75));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(core::rectTwips(0, 0, 10770, 5370));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(core::rectTwips(0, 0, 10845, 9045));
    // Both labels centre and wrap their content, which shows only in the message text put there
    // when a picture is missing.
    for (QLabel *image : {Image1, Image2}) {
        image->setAlignment(Qt::AlignCenter);
        image->setWordWrap(true);
    }

    chargerDessin();
}

void Dialog1::chargerDessin()
{
    setWindowTitle(kTitreImages);
    move(core::px(1785), core::px(780));
    // Height comes first: 9600 twips high by 11430 wide.
    dimensionner(9600, 11430);
    Text1->hide();
    Image1->hide();
    Image2->hide();
    charge_ = true;
}

void Dialog1::montrer()
{
    // Only a window that was never shown or has been closed is reset; an open one keeps its place
    // until the caller changes its size or caption.
    if (!charge_)
        chargerDessin();
    show();
    raise();
    activateWindow();
}

void Dialog1::dimensionner(int hauteur, int largeur)
{
    setFixedSize(core::px(largeur), core::px(hauteur));
}

void Dialog1::montrerApropos()
{
    // montrer runs first, so a reset by chargerDessin cannot undo the size and caption set next.
    montrer();
    dimensionner(3700, 8500);
    setWindowTitle(QStringLiteral("A propos de Varlune"));
    apropos();
}

void Dialog1::apropos()
{
    Image1->hide();
    Image2->hide();
    Text1->show();
    // Replaced whole at every call, so reopening never doubles it.
    Text1->setPlainText(users::texteApropos().join(u'\n'));
}

void Dialog1::montrerImage(int Index)
{
    Text1->hide();
    setWindowTitle(kTitreImages);
    montrer();
    // Any index other than 1, 0 included, shows the 8-letter picture.
    if (Index == 1) {
        dimensionner(9500, 10850);
        chargerImage(Image1, users::kImage7L);
        Image1->show();
        Image2->hide();
    } else {
        dimensionner(5850, 10850);
        chargerImage(Image2, users::kImage8L);
        Image2->show();
        Image1->hide();
    }
}

void Dialog1::chargerImage(QLabel *image, const char *fichier)
{
    // A label already holding a picture is not read again; a label holding the missing-file
    // message has a null pixmap, so the file is tried again at every call.
    if (!image->pixmap().isNull())
        return;
    const QString chemin = QString::fromLatin1(fichier);
    const QPixmap dessin(chemin);
    if (dessin.isNull()) {
        // The picture keeps its place, empty but for a word on what is missing.
        image->setText(QStringLiteral("Image introuvable : %1").arg(chemin));
        return;
    }
    image->setPixmap(dessin);
    // The label takes the picture's own size, which may differ from its design rectangle.
    image->resize(dessin.size());
}

void Dialog1::closeEvent(QCloseEvent *e)
{
    // The next use starts again from the design.
    charge_ = false;
    // Only the flag is cleared here; size, place, caption and hidden widgets are set back by
    // chargerDessin at the next showing.
    e->accept();
}
