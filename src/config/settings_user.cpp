#include "config/settings_user.h"

#include <algorithm>
#include <array>

#include "common/quill_error.h"
#include "config/property_makers.h"

namespace quill {

namespace {

[[noreturn]] void listIndexError(long long AIndex) {
    throw QuillError("List index out of bounds (" + std::to_string(AIndex) + ")");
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
    FProfiles.clear();
    FKeySends.clear();
}

void TSettingsIO_User::SetModified(bool AValue) {
    if (FStopSending) FStopSending();
    FModified = AValue;
}

void TSettingsIO_User::New() {
    FDelayBetweenGroups = false;
    FGroupDelay = 100;
    FRandomizeGroups = false;
    FSecondaryHotKeys.clear();
    FKeySends.clear();
    FProfiles.clear();
    SetModified(false);
}

void TSettingsIO_User::AssignSettings(const TSettingsIO_User& ASource) {
    for (const auto& property : publishedProperties()) property.set(*this, property.get(ASource));
}

TSettingsIO_UserProfile& TSettingsIO_User::Profile(int AIndex) const {
    checkIndex(FProfiles, AIndex);
    return *FProfiles[static_cast<std::size_t>(AIndex)];
}

TSettingsIO_UserKeySend& TSettingsIO_User::KeySend(int AIndex) const {
    checkIndex(FKeySends, AIndex);
    return *FKeySends[static_cast<std::size_t>(AIndex)];
}

int TSettingsIO_User::IndexOf(const TSettingsIO_UserProfile* AProfile) const {
    for (std::size_t i = 0; i < FProfiles.size(); ++i)
        if (FProfiles[i].get() == AProfile) return static_cast<int>(i);
    return -1;
}

int TSettingsIO_User::AddProfile(int AIndex) {
    if (AIndex != -1 && (AIndex < 0 || static_cast<std::size_t>(AIndex) > FProfiles.size()))
        listIndexError(AIndex);
    auto profile = std::make_unique<TSettingsIO_UserProfile>(this);
    if (AIndex == -1) {
        FProfiles.push_back(std::move(profile));
        return static_cast<int>(FProfiles.size()) - 1;
    }
    FProfiles.insert(FProfiles.begin() + AIndex, std::move(profile));
    return AIndex;
}

TSettingsIO_UserKeySend& TSettingsIO_User::AddKeySend(const std::string& AID, int AIndex) {
    std::size_t position = FKeySends.size();
    if (AIndex != -1) {
        int found = IndexOfSendOccurence(AID, AIndex);
        if (found < 0) listIndexError(found);
        position = static_cast<std::size_t>(found);
    }
    auto keySend = std::make_unique<TSettingsIO_UserKeySend>(AID);
    auto& added = *keySend;
    FKeySends.insert(FKeySends.begin() + static_cast<std::ptrdiff_t>(position), std::move(keySend));
    return added;
}

void TSettingsIO_User::DeleteProfile(const std::string& AID, int AIndex) {
    // A wrong index must not cost the Group's Actions.
    checkIndex(FProfiles, AIndex);
    DeleteKeySend(AID, -1);
    FProfiles.erase(FProfiles.begin() + AIndex);
}

void TSettingsIO_User::DeleteKeySend(const std::string& AID, int AOccurence) {
    if (AOccurence == -1) {
        for (std::size_t i = FKeySends.size(); i-- > 0;)
            if (FKeySends[i]->ID() == AID)
                FKeySends.erase(FKeySends.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
    int index = IndexOfSendOccurence(AID, AOccurence);
    checkIndex(FKeySends, index);
    FKeySends.erase(FKeySends.begin() + index);
}

void TSettingsIO_User::AdoptProfile(std::unique_ptr<TSettingsIO_UserProfile> AProfile) {
    AProfile->SetOwner(this);
    FProfiles.push_back(std::move(AProfile));
}

void TSettingsIO_User::AdoptKeySend(std::unique_ptr<TSettingsIO_UserKeySend> AKeySend) {
    FKeySends.push_back(std::move(AKeySend));
}

void TSettingsIO_User::MoveProfile(int AFrom, int ATo) {
    moveEntry(FProfiles, AFrom, ATo);
}

void TSettingsIO_User::MoveKeySend(int AFrom, int ATo) {
    moveEntry(FKeySends, AFrom, ATo);
}

int TSettingsIO_User::IndexOfProfile(std::string_view AID) const {
    for (std::size_t i = 0; i < FProfiles.size(); ++i)
        if (FProfiles[i]->ID() == AID) return static_cast<int>(i);
    return -1;
}

int TSettingsIO_User::IndexOfSendOccurence(std::string_view AID, int AOccurence) const {
    int seen = 0;
    for (std::size_t i = 0; i < FKeySends.size(); ++i) {
        if (FKeySends[i]->ID() != AID) continue;
        if (seen == AOccurence) return static_cast<int>(i);
        ++seen;
    }
    return -1;
}

int TSettingsIO_User::KeySendCount(std::string_view AID) const {
    return static_cast<int>(std::count_if(FKeySends.begin(), FKeySends.end(),
                                          [&](const auto& keySend) { return keySend->ID() == AID; }));
}

bool TSettingsIO_User::IsActiveProfile(int AIndex) const {
    return Profile(AIndex).Active();
}

bool TSettingsIO_User::IsValidProfile(int /*AIndex*/) const {
    return FSendToProbe && FSendToProbe();
}

bool TSettingsIO_User::IsActiveKeySend(std::string_view AID, int AIndex) const {
    return KeySend(IndexOfSendOccurence(AID, AIndex)).Active();
}

bool TSettingsIO_User::IsValidKeySend(std::string_view AID, int AIndex) const {
    const auto& keySend = KeySend(IndexOfSendOccurence(AID, AIndex));
    return !keySend.Keys().empty() || keySend.Alt() || keySend.Ctrl() || keySend.Shift();
}

bool TSettingsIO_User::AnyProfileActive() const {
    return std::any_of(FProfiles.begin(), FProfiles.end(),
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
