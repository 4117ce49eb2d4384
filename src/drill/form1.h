#pragma once
// The single-solution drill window.
#include <QWidget>

class Application;

class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(Application &app, QWidget *parent = nullptr);

    void commencer(const QString &fichier);

private:
    Application &app_;
};
