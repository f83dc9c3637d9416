/*
 * Declares the about dialog and the global pointer through which it is reached.
 */
#pragma once
// The about box.
#include <QDialog>

class QPushButton;

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* parent = nullptr);
    QPushButton* OKButton = nullptr;
};

extern TAboutForm* AboutForm;
