#pragma once
// What the sphere and the round plate buried in homogeneous soil share on top of the shape
// base: the diameter D and the depth T of the centre with their limit labels, the condition
// 2T > D with its check and link, the sweep of D with T beside it and the view from above.
#include "ShapeForm.h"

class TBuriedDiscForm : public TShapeForm {
    Q_OBJECT
public:
    QLineEdit *EditDiam, *EditGlub;
    QLabel *lblRangeD, *lblRangeT;

    std::optional<draw::Bitmap> DrawTopView(int scale) override;

protected:
    // The depth's symbol in its limit label ("T", "To"), the decimals of the linked sizes, the
    // x of the disc seen from above.
    struct Rule {
        QString depthSymbol;
        int linkDecimals;
        int planX;
    };
    TBuriedDiscForm(const Texts& texts, const Rule& rule, QWidget* parent = nullptr);

    // The two size rows, finishShape and the check 2T > D with `depthMessage`.
    void addDiscSizes(const Size& diameter, const Size& depth, const QString& depthMessage);

    bool valid(const Values& v) const override;
    void linkSizes(int changed, Values& v) override;
    void sweepLink(int changed, Values& v) override;
    void showRanges() override;
    std::vector<int> sweepSizes(int i) const override;

private:
    Rule rule_;
};
