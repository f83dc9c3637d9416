#pragma once
// A row or a column of pictures the user chooses one of (the schemes of a form). The mouse
// clicks one, as the form has it; the keyboard reaches the group by Tab as one stop, the chosen
// picture ringed, and the arrows, Home and End choose another, as in a group of radio buttons
// (Space chooses the ringed one again).
#include <QList>
#include <QObject>
#include <functional>

class QLabel;
class QWidget;

class PictureChoices : public QObject {
    Q_OBJECT
public:
    // `strip` holds the pictures, each in its own panel (a child of the strip); `chosen` tells the
    // choice (1-based), `choose` makes one as a click on its picture does.
    PictureChoices(QWidget* strip, const QList<QLabel*>& pictures, std::function<int()> chosen,
                   std::function<void(int)> choose);

    // The picture chosen now (the first while the choice is out of range).
    QLabel* chosenPicture() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* panelOf(int choice) const;

    QWidget* strip_;
    QList<QLabel*> pictures_;
    std::function<int()> chosen_;
    std::function<void(int)> choose_;
};
