/*
 * Finds the icon once on creation and changes its picture whenever the list hands over profile
 * data; data of another type leaves the icon as it was.
 */
#include "hub/profiles/ProfileSelectScrollItem.h"

#include "platform/ui/Image.h"
#include "services/content/ImageExtension.h"

void ProfileSelectScrollItem::OnCreate() {
    ScrollingListGameObject::OnCreate();
    _icon = Find<Image>("Icon");
}

void ProfileSelectScrollItem::SetData(const ListItemPtr& dataItem, int index) {
    ScrollingListGameObject::SetData(dataItem, index);
    if (const auto* item = dynamic_cast<const ProfileScrollingListItem*>(dataItem.get())) {
        ImageExtension::SetSprite(_icon, item->Image);
    }
}
