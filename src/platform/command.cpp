/*
 * Dispatches a (notification, identifier) pair to a member handler by searching a class's message
 * map, then each base map in turn; the first match wins, so a derived entry hides its base's.
 */
#include "platform/command.h"

#include <algorithm>

namespace {

MessageMapEntry const* FindEntry(MessageMap const* map, Notification notification, int id)
{
    for (; map; map = map->base) {
        auto const it = std::ranges::find_if(map->entries, [&](MessageMapEntry const& entry) {
            return entry.notification == notification && entry.id == id;
        });
        if (it != map->entries.end())
            return &*it;
    }
    return nullptr;
}

}

bool CCmdTarget::OnCmdMsg(Notification notification, int id)
{
    // A target whose GetMessageMap returns nullptr finds nothing, so the notification stays
    // unhandled.
    auto const* entry = FindEntry(GetMessageMap(), notification, id);
    if (!entry)
        return false;
    (this->*entry->handler)();
    return true;
}

bool CCmdTarget::HasHandler(Notification notification, int id) const
{
    return FindEntry(GetMessageMap(), notification, id) != nullptr;
}
