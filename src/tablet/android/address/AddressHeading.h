#pragma once

#include "platform/DisplayObject.h"
#include "tablet/android/kit/labels/StyledLabel.h"

/// The title and description at the top of the address check, shared by its steps: each
/// step puts its own texts there (the result screens also move and enlarge them).
class AddressHeading : public DisplayObject {
    Q_OBJECT
public:
    AddressHeading(const QString& title, const QString& desc);

    StyledLabel* title() const { return _title; }
    StyledLabel* desc() const { return _desc; }
    /// New texts; the description follows the title's height.
    void setTexts(const QString& title, const QString& desc);
    /// The bottom of the description, where the step's content starts.
    double bottom() const;

private:
    void placeDesc();

    ChildPtr<StyledLabel> _title;
    ChildPtr<StyledLabel> _desc;
};
