#pragma once
// The comparison window: the two methods marked in the calculation list, side by side.
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TScrollBox;

class TCompForm : public QDialog {
    Q_OBJECT
public:
    explicit TCompForm(QWidget* parent = nullptr);

    struct Side {
        QWidget* panel = nullptr;
        QLabel* lblScore = nullptr;
        QWidget* PanelImage = nullptr;
        QLabel* Image = nullptr;
        TScrollBox* ScrollBox = nullptr;
        QPlainTextEdit* MemoLiter = nullptr;
    };
    Side left, right;  // Panel1 (first method) and Panel2 (second)
    QPushButton* btnClose = nullptr;
    QPushButton* btnHelp = nullptr;

    void SetPanelTitle(QLabel* label, QWidget* picturePanel);
    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Side makeSide(int index);
    void layoutSides();
    void fillSide(Side& side, int kod, bool loadPictures);
};

extern TCompForm* CompForm;
TCompForm* compForm();
