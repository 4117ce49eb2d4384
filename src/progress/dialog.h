#pragma once
// The history window: the series of the rows whose score the user clicked
// in the menu, one a line, in a text box that fills the window.
#include <QStringList>
#include <QWidget>

class Form3;
class QPlainTextEdit;

class Dialog : public QWidget {
    Q_OBJECT
public:
    explicit Dialog(QWidget *parent = nullptr);

    // One click on a score cell: the window is loaded afresh unless it is
    // open, then shown; " - " and `titre` end its caption and the entries
    // follow its text, each on a line of its own.
    void ajouter(const QString &titre, const QStringList &entrees);

    // Modifiable, but what the user types there is kept nowhere.
    QPlainTextEdit *Text1;

protected:
    // Closing discards the caption and the text.
    void closeEvent(QCloseEvent *e) override;

private:
    void charger();
};

namespace progress {

// The menu's click on the score cell of row `Index`: the history of the
// row's list in the category last shown, read from the user's file.
void Label6_Click(Form3 &menu, int Index);

} // namespace progress
