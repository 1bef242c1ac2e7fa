#include "config/settings_user.h"

#include <algorithm>
#include <array>

#include "common/quill_error.h"
#include "config/property_makers.h"

namespace quill {

namespace {

[[noreturn]] void listIndexError(long long index) {
    throw QuillError("List index out of bounds (" + std::to_string(index) + ")");
}

template <class List>
void checkIndex(const List& list, long long index) {
    if (index < 0 || index >= static_cast<long long>(list.size())) listIndexError(index);
}

template <class List>
void moveEntry(List& list, int from, int to) {
    checkIndex(list, from);
    checkIndex(list, to);
    auto entry = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(entry));
}

}  // namespace

TSettingsIO_User::TSettingsIO_User() = default;

TSettingsIO_User::~TSettingsIO_User() {
    clearLists();
}

void TSettingsIO_User::clearLists() {
    // Groups first, then Actions.
    profiles_.clear();
    keySends_.clear();
}

void TSettingsIO_User::SetModified(bool value) {
    if (stopSending_) stopSending_();
    modified_ = value;
}

void TSettingsIO_User::New() {
    delayBetweenGroups_ = false;
    groupDelay_ = 100;
    randomizeGroups_ = false;
    secondaryHotKeys_.clear();
    keySends_.clear();
    profiles_.clear();
    SetModified(false);
}

void TSettingsIO_User::AssignSettings(const TSettingsIO_User& source) {
    for (const auto& property : publishedProperties()) property.set(*this, property.get(source));
}

TSettingsIO_UserProfile& TSettingsIO_User::Profile(int index) const {
    checkIndex(profiles_, index);
    return *profiles_[static_cast<std::size_t>(index)];
}

TSettingsIO_UserKeySend& TSettingsIO_User::KeySend(int index) const {
    checkIndex(keySends_, index);
    return *keySends_[static_cast<std::size_t>(index)];
}

int TSettingsIO_User::IndexOf(const TSettingsIO_UserProfile* profile) const {
    for (std::size_t i = 0; i < profiles_.size(); ++i)
        if (profiles_[i].get() == profile) return static_cast<int>(i);
    return -1;
}

int TSettingsIO_User::AddProfile(int index) {
    if (index != -1 && (index < 0 || static_cast<std::size_t>(index) > profiles_.size()))
        listIndexError(index);
    auto profile = std::make_unique<TSettingsIO_UserProfile>(this);
    if (index == -1) {
        profiles_.push_back(std::move(profile));
        return static_cast<int>(profiles_.size()) - 1;
    }
    profiles_.insert(profiles_.begin() + index, std::move(profile));
    return index;
}

TSettingsIO_UserKeySend& TSettingsIO_User::AddKeySend(const std::string& id, int index) {
    std::size_t position = keySends_.size();
    if (index != -1) {
        int found = IndexOfSendOccurence(id, index);
        if (found < 0) listIndexError(found);
        position = static_cast<std::size_t>(found);
    }
    auto keySend = std::make_unique<TSettingsIO_UserKeySend>(id);
    auto& added = *keySend;
    keySends_.insert(keySends_.begin() + static_cast<std::ptrdiff_t>(position), std::move(keySend));
    return added;
}

void TSettingsIO_User::DeleteProfile(const std::string& id, int index) {
    // A wrong index must not cost the Group's Actions.
    checkIndex(profiles_, index);
    DeleteKeySend(id, -1);
    profiles_.erase(profiles_.begin() + index);
}

void TSettingsIO_User::DeleteKeySend(const std::string& id, int occurence) {
    if (occurence == -1) {
        for (std::size_t i = keySends_.size(); i-- > 0;)
            if (keySends_[i]->ID() == id) keySends_.erase(keySends_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
    int index = IndexOfSendOccurence(id, occurence);
    checkIndex(keySends_, index);
    keySends_.erase(keySends_.begin() + index);
}

void TSettingsIO_User::AdoptProfile(std::unique_ptr<TSettingsIO_UserProfile> profile) {
    profile->SetOwner(this);
    profiles_.push_back(std::move(profile));
}

void TSettingsIO_User::AdoptKeySend(std::unique_ptr<TSettingsIO_UserKeySend> keySend) {
    keySends_.push_back(std::move(keySend));
}

void TSettingsIO_User::MoveProfile(int from, int to) {
    moveEntry(profiles_, from, to);
}

void TSettingsIO_User::MoveKeySend(int from, int to) {
    moveEntry(keySends_, from, to);
}

int TSettingsIO_User::IndexOfProfile(std::string_view id) const {
    for (std::size_t i = 0; i < profiles_.size(); ++i)
        if (profiles_[i]->ID() == id) return static_cast<int>(i);
    return -1;
}

int TSettingsIO_User::IndexOfSendOccurence(std::string_view id, int occurence) const {
    int seen = 0;
    for (std::size_t i = 0; i < keySends_.size(); ++i) {
        if (keySends_[i]->ID() != id) continue;
        if (seen == occurence) return static_cast<int>(i);
        ++seen;
    }
    return -1;
}

int TSettingsIO_User::KeySendCount(std::string_view id) const {
    return static_cast<int>(std::count_if(keySends_.begin(), keySends_.end(),
                                          [&](const auto& keySend) { return keySend->ID() == id; }));
}

bool TSettingsIO_User::IsActiveProfile(int index) const {
    return Profile(index).Active();
}

bool TSettingsIO_User::IsValidProfile(int /*index*/) const {
    return sendToProbe_ && sendToProbe_();
}

bool TSettingsIO_User::IsActiveKeySend(std::string_view id, int index) const {
    return KeySend(IndexOfSendOccurence(id, index)).Active();
}

bool TSettingsIO_User::IsValidKeySend(std::string_view id, int index) const {
    const auto& keySend = KeySend(IndexOfSendOccurence(id, index));
    return !keySend.Keys().empty() || keySend.Alt() || keySend.Ctrl() || keySend.Shift();
}

bool TSettingsIO_User::AnyProfileActive() const {
    return std::any_of(profiles_.begin(), profiles_.end(),
                       [](const auto& profile) { return profile->Active(); });
}

std::span<const PublishedProperty<TSettingsIO_User>> TSettingsIO_User::publishedProperties() {
    using U = TSettingsIO_User;
    static const std::array<PublishedProperty<U>, 9> table = {
        BooleanProperty<U>("AllInstances", &U::AllInstances, &U::SetAllInstances),
        BooleanProperty<U>("DelayBetweenGroups", &U::DelayBetweenGroups, &U::SetDelayBetweenGroups),
        BooleanProperty<U>("DelayBetweenGroupsRandom", &U::DelayBetweenGroupsRandom,
                           &U::SetDelayBetweenGroupsRandom),
        IntegerProperty<U>("GroupDelay", &U::GroupDelay, &U::SetGroupDelay),
        BooleanProperty<U>("RandomizeGroups", &U::RandomizeGroups, &U::SetRandomizeGroups),
        StringProperty<U>("SecondaryHotKeys", &U::SecondaryHotKeys, &U::SetSecondaryHotKeys),
        IntegerProperty<U>("SendToInstNo", &U::SendToInstNo, &U::SetSendToInstNo),
        StringProperty<U>("SendToName", &U::SendToName, &U::SetSendToName),
        BooleanProperty<U>("ThreadAttach", &U::ThreadAttach, &U::SetThreadAttach),
    };
    return table;
}

}  // namespace quill
