#pragma once
// What the constructor's dialogs share: the OK check before closing, the help key and button,
// and the plan preview with its rulers pinned to the edges while it scrolls.
#include <QDialog>
#include <QImage>
#include <QScrollArea>
#include <QStringList>
#include <initializer_list>

class QBoxLayout;
class QFormLayout;
class QLabel;
class QLineEdit;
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

protected:
    // "ОК", "Отмена" and "Справка..." in a row, added to the layout.
    void addButtons(QBoxLayout* layout, const QString& okText = QStringLiteral("ОК"));
    // A read-only or numeric edit with its label in a row of `layout`.
    QLineEdit* numberEdit(QWidget* parent, const QString& name, const QString& text);

private:
    int helpContext_;
};

// The project plan of a dialog: `Image1` with the rulers `TopImage` and `LeftImage` kept at
// the visible top and left edges, and a transparent layer above the plan for what the dialog
// draws.
class TPlanPreview : public QScrollArea {
    Q_OBJECT
public:
    explicit TPlanPreview(QWidget* parent, const QString& name = QStringLiteral("ScrollBox1"));
    void setPlan(const QImage& plan, const QImage& top, const QImage& left);
    // The layer over the plan (transparent where nothing is drawn); a null image clears it.
    void setLayer(const QImage& layer);
    QImage plan() const { return plan_; }
    // The plan's picture leaves the preview, which shows none until the next setPlan: the next
    // plan is drawn on its memory, or after it has been freed, never beside it.
    QImage takePlan();
    QImage layer() const { return layer_; }
    // A preview picture of its own at a plan pixel, with its hover hint; the rulers stay in front.
    QLabel* addImage(const QImage& image, QPoint planPos, const QString& hint);
    // Frees the preview pictures; the plan, the rulers and the layer stay.
    void clearImages();
    QList<QLabel*> images() const;
    // The plan pixels at the top left of the visible part.
    QPoint scrollOffset() const;
    void pinRulers();

    QLabel* Image1;
    QLabel* TopImage;
    QLabel* LeftImage;
    QLabel* Layer;

private:
    QWidget* sheet_;
    QImage plan_, layer_;
    QList<QLabel*> images_;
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

// A transparent layer as large as the plan.
QImage emptyLayer(const QImage& plan);

}  // namespace zu
