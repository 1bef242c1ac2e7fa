#pragma once

// The configuration: the Send To target, the loop settings, the status hot keys, the Groups
// and, in one flat list, the Actions of all Groups. A Group's Actions are, in list order, the
// Actions carrying its ID; the k-th of them is its occurrence k.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/field_value.h"
#include "config/published_property.h"
#include "config/settings_user_key_send.h"
#include "config/settings_user_profile.h"
#include "config/settings_user_types.h"

namespace quill {

class TSettingsIO_User {
public:
    using ProfileList = std::vector<std::unique_ptr<TSettingsIO_UserProfile>>;
    using KeySendList = std::vector<std::unique_ptr<TSettingsIO_UserKeySend>>;

    TSettingsIO_User();
    ~TSettingsIO_User();
    TSettingsIO_User(const TSettingsIO_User&) = delete;
    TSettingsIO_User& operator=(const TSettingsIO_User&) = delete;

    static std::span<const PublishedProperty<TSettingsIO_User>> publishedProperties();

    // Called, synchronously, before every assignment of Modified: the owner stops a running
    // engine there.
    void SetStopSendingHook(std::function<void()> AHook) { FStopSending = std::move(AHook); }
    // Whether the Send To window can be found right now; answers false until the owner installs it.
    void SetSendToProbe(std::function<bool()> AProbe) { FSendToProbe = std::move(AProbe); }

    bool Modified() const { return FModified; }
    void SetModified(bool AValue);

    // Resets the loop settings and the hot keys, frees all Actions and Groups, then clears
    // Modified. The Send To target, AllInstances, the random-delay choice and ThreadAttach stay.
    void New();
    // Copies the published properties of a loaded instance; the lists are not copied.
    void AssignSettings(const TSettingsIO_User& ASource);

    const ProfileList& Profiles() const { return FProfiles; }
    const KeySendList& KeySends() const { return FKeySends; }
    // Bounds-checked access; an index outside the list throws the list's error.
    TSettingsIO_UserProfile& Profile(int AIndex) const;
    TSettingsIO_UserKeySend& KeySend(int AIndex) const;
    // Position of a Group in Profiles, or -1.
    int IndexOf(const TSettingsIO_UserProfile* AProfile) const;

    // A new Group appended (AIndex = -1, returns its index) or inserted at AIndex.
    int AddProfile(int AIndex);
    // A new Action of Group AID, appended at the end of KeySends (AIndex = -1) or inserted as
    // that Group's occurrence AIndex.
    TSettingsIO_UserKeySend& AddKeySend(const std::string& AID, int AIndex);
    // Deletes the Group's Actions wherever they lie, then the Group at AIndex.
    void DeleteProfile(const std::string& AID, int AIndex);
    // AOccurence = -1 deletes every Action of the Group.
    void DeleteKeySend(const std::string& AID, int AOccurence);
    // Stored Groups and Actions as the file reader makes them, appended to the lists.
    void AdoptProfile(std::unique_ptr<TSettingsIO_UserProfile> AProfile);
    void AdoptKeySend(std::unique_ptr<TSettingsIO_UserKeySend> AKeySend);
    // Moves an entry from one list position to another, as dragging a grid row does.
    void MoveProfile(int AFrom, int ATo);
    void MoveKeySend(int AFrom, int ATo);

    int IndexOfProfile(std::string_view AID) const;
    int IndexOfSendOccurence(std::string_view AID, int AOccurence) const;
    int KeySendCount(std::string_view AID) const;
    bool IsActiveProfile(int AIndex) const;
    // Whether the Send To window can be found now; the index is not consulted.
    bool IsValidProfile(int AIndex) const;
    bool IsActiveKeySend(std::string_view AID, int AIndex) const;
    // The occurrence has something to press: Keys, or one of the modifiers.
    bool IsValidKeySend(std::string_view AID, int AIndex) const;
    bool AnyProfileActive() const;

    // The grids' accessor. A null AValue reads the field; any other value marks the
    // configuration modified (stopping a running engine), converts the value to the field's
    // type and stores it through the field's writer. Fields up to ufProfileActive address the
    // Group at AIndex; the others the occurrence AIndex of Group AID. A value that cannot be
    // converted throws QuillError and stores nothing.
    quill::FieldValue FieldValue(TSettingsIO_User_Field AField, int AIndex, const std::string& AID,
                                 const quill::FieldValue& AValue);

    bool AllInstances() const { return FAllInstances; }
    void SetAllInstances(bool AValue) { FAllInstances = AValue; }
    bool DelayBetweenGroups() const { return FDelayBetweenGroups; }
    void SetDelayBetweenGroups(bool AValue) { FDelayBetweenGroups = AValue; }
    bool DelayBetweenGroupsRandom() const { return FDelayBetweenGroupsRandom; }
    void SetDelayBetweenGroupsRandom(bool AValue) { FDelayBetweenGroupsRandom = AValue; }
    std::int32_t GroupDelay() const { return FGroupDelay; }
    void SetGroupDelay(std::int32_t AValue) { FGroupDelay = AValue; }
    bool RandomizeGroups() const { return FRandomizeGroups; }
    void SetRandomizeGroups(bool AValue) { FRandomizeGroups = AValue; }
    const std::string& SecondaryHotKeys() const { return FSecondaryHotKeys; }
    void SetSecondaryHotKeys(std::string AValue) { FSecondaryHotKeys = std::move(AValue); }
    std::int32_t SendToInstNo() const { return FSendToInstNo; }
    void SetSendToInstNo(std::int32_t AValue) { FSendToInstNo = AValue; }
    const std::string& SendToName() const { return FSendToName; }
    void SetSendToName(std::string AValue) { FSendToName = std::move(AValue); }
    bool ThreadAttach() const { return FThreadAttach; }
    void SetThreadAttach(bool AValue) { FThreadAttach = AValue; }

private:
    quill::FieldValue profileField(TSettingsIO_User_Field AField, TSettingsIO_UserProfile& AProfile,
                                   const quill::FieldValue& AValue);
    quill::FieldValue keySendField(TSettingsIO_User_Field AField, TSettingsIO_UserKeySend& AKeySend,
                                   const quill::FieldValue& AValue);
    void clearLists();

    bool FAllInstances = false;
    bool FDelayBetweenGroups = false;
    bool FDelayBetweenGroupsRandom = false;
    std::int32_t FGroupDelay = 100;
    bool FRandomizeGroups = false;
    std::string FSecondaryHotKeys;
    std::int32_t FSendToInstNo = 1;
    std::string FSendToName;
    bool FThreadAttach = false;

    ProfileList FProfiles;
    KeySendList FKeySends;
    bool FModified = false;
    std::function<void()> FStopSending;
    std::function<bool()> FSendToProbe;
};

}  // namespace quill
