#pragma once
// The start-up window: choose or create the user, then "LANCER".
#include <QWidget>

class Application;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(Application &app, QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    Application &app_;
    QLabel *Label1;
    QLabel *Label4;
    QComboBox *user;
    QPushButton *Command2;
    QPushButton *Command1;
    QLineEdit *Text2;
    QPushButton *Command3;
    QLabel *Label3;
    QLabel *Label5; // why a name was refused
    bool lance_ = false;
};
