#pragma once
// One window for two uses: the about box and the picture window of the
// draws that have six anagrams or more.
#include <QStringList>
#include <QWidget>

class Application;
class QLabel;
class QPlainTextEdit;

namespace users {

// The about box's thirteen lines.
QStringList texteApropos();

// The two pictures, relative to the working folder.
inline constexpr auto kImage7L = "images/anagrammes_7L.png";
inline constexpr auto kImage8L = "images/anagrammes_8L.png";

} // namespace users

class Dialog1 : public QWidget {
    Q_OBJECT
public:
    explicit Dialog1(Application &app, QWidget *parent = nullptr);

    // The menu's about button: the window as the about box.
    void montrerApropos();
    // The menu's two picture buttons: 0 the 8-letter draws, 1 the 7-letter
    // ones.
    void montrerImage(int Index);

    // Shows the about text in place of the pictures.
    void apropos();

    QPlainTextEdit *Text1 = nullptr;
    QLabel *Image2 = nullptr; // 8-letter draws
    QLabel *Image1 = nullptr; // 7-letter draws

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void chargerDessin();
    void montrer();
    void dimensionner(int hauteur, int largeur);
    void chargerImage(QLabel *image, const char *fichier);

    bool charge_ = false;
};
