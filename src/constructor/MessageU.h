#pragma once
// The fault of the scheme test: the plan with the faulty elements in red and the rule in words.
#include "ZuDialog.h"

class QPlainTextEdit;

namespace zu {

class TMessageF : public TZuDialog {
    Q_OBJECT
public:
    explicit TMessageF(QWidget* parent = nullptr);
    void setFault(const PlanPainting& picture, const QString& text);

    TPaintedImage* ImageZU;
    QPlainTextEdit* Memo1;
};

}  // namespace zu
