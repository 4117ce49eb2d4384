#pragma once
// Puts the help texts into the menu's two lines as the pointer moves over
// its controls.
#include <QHash>
#include <QObject>
#include <QPair>
#include <QString>

class Form3;

namespace menu {

class Survols : public QObject {
public:
    // Watches the menu's controls; owned by the menu.
    explicit Survols(Form3 &menu);

protected:
    bool eventFilter(QObject *objet, QEvent *e) override;

private:
    void surveiller(QWidget *controle, const QString &nom, int indice = -1);
    void survoler(const QString &nom, int indice);

    Form3 &menu_;
    // Control -> its name without index, and its index in its array (-1).
    QHash<const QObject *, QPair<QString, int>> controles_;
};

} // namespace menu
