#pragma once
// The main menu window.
#include <QWidget>

class Application;

class Form3 : public QWidget {
    Q_OBJECT
public:
    explicit Form3(Application &app, QWidget *parent = nullptr);

    void maj();

private:
    Application &app_;
};
