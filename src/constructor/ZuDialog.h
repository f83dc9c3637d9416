#pragma once
// What the constructor's dialogs share: the OK check before closing, the help key and button,
// and the plan preview with its rulers pinned to the edges while it scrolls.
#include <QDialog>
#include <QImage>
#include <QScrollArea>
#include <QStringList>
#include <QVariantHash>
#include <functional>
#include <initializer_list>
#include <memory>

#include "PlanPainting.h"

class QBoxLayout;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;

namespace zu {

class TZuDialog : public QDialog {
    Q_OBJECT
public:
    TZuDialog(QWidget* parent, const QString& name, const QString& caption, int helpContext);
    // The checks of "ОК"; the dialog stays open while they fail.
    virtual bool CloseQuery() { return true; }
    void accept() override;
    int helpContext() const { return helpContext_; }
    // Both constructors keep a copy of each dialog they share: the copy about to be shown takes
    // the values the last use of either left (nothing changes when it was the last used itself).
    void recallLastUse();

protected:
    // Closing keeps the values of this use for the next, in whichever constructor.
    void done(int result) override;
    // What the dialog keeps beyond its fields' values (a colour, a choice of its caller's).
    virtual void keepValues(QVariantHash&) const {}
    virtual void recallValues(const QVariantHash&) {}
    // "ОК", "Отмена" and "Справка..." in a row, added to the layout.
    void addButtons(QBoxLayout* layout, const QString& okText = QStringLiteral("ОК"));
    // A read-only or numeric edit with its label in a row of `layout`.
    QLineEdit* numberEdit(QWidget* parent, const QString& name, const QString& text);

private:
    int helpContext_;
    quint64 use_ = 0;  // the use whose values the dialog holds
};

// A picture the preview shows over the plan (an element about to be added), with its hover hint.
struct PreviewMark {
    QRect rect;  // plan pixels
    QString hint;
    std::function<void(QPainter&)> paint;  // in plan pixels
};

// The project plan of a dialog: `Image1` with the rulers `TopImage` and `LeftImage` kept at
// the visible top and left edges, a layer above the plan for what the dialog draws and the
// marks of what it previews. The plan, the layer and the marks are painted where they are in
// view, so a plan of any size costs no more than the dialog.
class TPlanPreview : public QScrollArea {
    Q_OBJECT
public:
    explicit TPlanPreview(QWidget* parent, const QString& name = QStringLiteral("ScrollBox1"));
    void setPlan(const PlanPainting& plan, const QImage& top, const QImage& left);
    // The layer over the plan (nothing where nothing is painted); a null painting clears it.
    void setLayer(const PlanPainting& layer);
    const PlanPainting& plan() const { return Image1->painting(); }
    const PlanPainting& layer() const { return Layer->painting(); }
    // A mark drawn by `paint` within `rect` (plan pixels); the rulers stay in front.
    void addMark(const QRect& rect, const QString& hint, std::function<void(QPainter&)> paint);
    // A small picture as a mark at a plan pixel.
    void addImage(const QImage& image, QPoint planPos, const QString& hint);
    // Frees the marks; the plan, the rulers and the layer stay.
    void clearImages();
    const QList<PreviewMark>& marks() const { return *marks_; }
    // The plan pixels at the top left of the visible part.
    QPoint scrollOffset() const;
    void pinRulers();

    TPaintedImage* Image1;
    QLabel* TopImage;
    QLabel* LeftImage;
    TPaintedImage* Layer;
    TPaintedImage* Marks;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // The sheet as large as what it shows.
    void fitSheet();
    bool opening_ = false;  // shown, and the events of its showing not yet done
    QWidget* sheet_;
    std::shared_ptr<QList<PreviewMark>> marks_;
};

// A read-only edit and a label, named.
QLineEdit* readOnlyEdit(QWidget* parent, const QString& name);
QLabel* namedLabel(QWidget* parent, const QString& name, const QString& text);

// The head of a constructor's page: the project's name, the device's type under its caption (as
// wide as the longest of `types` needs to read whole) and the plan's scale.
QFormLayout* projectHead(QWidget* parent, QLineEdit*& name, QLineEdit*& type, QLineEdit*& scale, const QStringList& types);

// How the down arrows of a field step: never below one step, or down to 0.
enum class SpinDown { Positive, ToZero };
// The field with its spin buttons to the right, named <prefix>10, <prefix>1, <prefix>01 and
// <prefix>001 for the steps 10, 1, 0,1 and 0,01 (only the steps given).
QWidget* withSpins(QWidget* field, const QString& prefix, SpinDown down,
                   std::initializer_list<double> steps = {10, 1, 0.1, 0.01});


}  // namespace zu
