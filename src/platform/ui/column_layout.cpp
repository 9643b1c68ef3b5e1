/*
 * Walks the children once from the top, carrying the depth used so far, and fixes each row's width
 * before its height and place.
 */
#include "platform/ui/column_layout.h"

#include "platform/ui/label.h"

namespace {

float wantedHeight(const UiRect& row)
{
    const Ref<ColumnItem> item = row.get<ColumnItem>();
    const Ref<Label> label = row.get<Label>();
    if (!item && !label)
        return row.sizeDelta.y;
    return std::max(item ? item->minHeight : 0, label ? label->preferredHeight() : 0);
}

}  // namespace

void ColumnLayout::apply()
{
    float depth = 0;
    for (const Ref<Object>& child : object()->children()) {
        const Ref<UiRect> row = child->get<UiRect>();
        if (!row || !child->isActiveSelf())
            continue;
        // The width comes first: a label's height depends on it.
        row->anchorMin = ui::topLeft;
        row->anchorMax = ui::topRight;
        row->sizeDelta.x = 0;
        const float height = wantedHeight(*row);
        // Offsets count from the column's top edge, so going down is negative.
        row->setOffsets({0, -depth - height}, {0, -depth});
        depth += height + spacing;
    }
    // Rows of 20 and 30 with spacing 5 end at depth 60; dropping the trailing gap gives 55.
    if (fitsHeight)
        rect()->setSize({rect()->width(), std::max(depth - spacing, 0.0f)});
}
