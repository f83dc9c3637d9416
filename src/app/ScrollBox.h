#pragma once
// The scroll box a method text is rendered into: text labels and formula pictures placed one
// under the other on a window-coloured page, scrolled vertically.
#include <QList>
#include <QScrollArea>

class QLabel;

class TScrollBox : public QScrollArea {
    Q_OBJECT
public:
    explicit TScrollBox(QWidget* parent = nullptr);

    QWidget* page() const { return page_; }
    // Frees every component of the box.
    void clear();
    // The width the components are laid out in (the visible width of the page).
    int clientWidth() const;
    // The components in the order they were added.
    QList<QLabel*> components() const;
    QList<QLabel*> pictures() const;  // the formula pictures
    QList<QLabel*> texts() const;     // the text labels

    // Places each picture centred or at left 4; text labels stay.
    void alignPictures(bool centre);
    // Sets the page height after the components were added.
    void finishPage(int height);

protected:
    // A box given another width (its window fitted to the screen after the page was laid out)
    // lays its page out again at that width: the texts wrapped anew, the pictures placed as they
    // were, nothing beyond its edge (the box does not scroll sideways).
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* page_ = nullptr;
};
