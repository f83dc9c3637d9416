#pragma once
// A row or a column of pictures the user chooses one of (the schemes of a form). The mouse
// clicks one, as the form has it; the keyboard reaches the group by Tab as one stop, the chosen
// picture ringed, and the arrows, Home and End choose another, as in a group of radio buttons
// (Space chooses the ringed one again). The list the pictures scroll in stands on the chosen one.
#include <QList>
#include <QObject>
#include <functional>

class QLabel;
class QWidget;

class PictureChoices : public QObject {
    Q_OBJECT
public:
    // `strip` holds the pictures, each in its own panel (a child of the strip), and is already the
    // widget of the scroll area it scrolls in, if any; `chosen` tells the choice (1-based),
    // `choose` makes one as a click on its picture does.
    PictureChoices(QWidget* strip, const QList<QLabel*>& pictures, std::function<int()> chosen,
                   std::function<void(int)> choose);

    // The picture chosen now (the first while the choice is out of range).
    QLabel* chosenPicture() const;
    // The list scrolls the chosen picture into its middle, as far as it scrolls; the form calls it
    // whenever the choice changes (a click, a load). Tab and the keys also bring it into the
    // window's sight.
    void showChosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* panelOf(int choice) const;
    void bringChosenIntoView();

    QWidget* strip_;
    QList<QLabel*> pictures_;
    std::function<int()> chosen_;
    std::function<void(int)> choose_;
};

// Shows `picture` dimmed (a picture of the group beside the chosen one) or as it is. One shown as
// it is is drawn through no effect: an effect of full opacity draws it empty or shifted once its
// list has scrolled.
void DimPicture(QLabel* picture, bool dimmed);
