#pragma once
// The splash window shown while the program starts.
#include <QDialog>

class TSplashFm : public QDialog {
    Q_OBJECT
public:
    explicit TSplashFm(QWidget* parent = nullptr);
};
