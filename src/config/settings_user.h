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
    void SetStopSendingHook(std::function<void()> hook) { stopSending_ = std::move(hook); }
    // Whether the Send To window can be found right now; answers false until the owner installs it.
    void SetSendToProbe(std::function<bool()> probe) { sendToProbe_ = std::move(probe); }

    bool Modified() const { return modified_; }
    void SetModified(bool value);

    // Resets the loop settings and the hot keys, frees all Actions and Groups, then clears
    // Modified. The Send To target, AllInstances, the random-delay choice and ThreadAttach stay.
    void New();
    // Copies the published properties of a loaded instance; the lists are not copied.
    void AssignSettings(const TSettingsIO_User& source);

    const ProfileList& Profiles() const { return profiles_; }
    const KeySendList& KeySends() const { return keySends_; }
    // Bounds-checked access; an index outside the list throws the list's error.
    TSettingsIO_UserProfile& Profile(int index) const;
    TSettingsIO_UserKeySend& KeySend(int index) const;
    // Position of a Group in Profiles, or -1.
    int IndexOf(const TSettingsIO_UserProfile* profile) const;

    // A new Group appended (index = -1, returns its index) or inserted at index.
    int AddProfile(int index);
    // A new Action of Group id, appended at the end of KeySends (index = -1) or inserted as
    // that Group's occurrence index.
    TSettingsIO_UserKeySend& AddKeySend(const std::string& id, int index);
    // Deletes the Group's Actions wherever they lie, then the Group at index.
    void DeleteProfile(const std::string& id, int index);
    // occurence = -1 deletes every Action of the Group.
    void DeleteKeySend(const std::string& id, int occurence);
    // Stored Groups and Actions as the file reader makes them, appended to the lists.
    void AdoptProfile(std::unique_ptr<TSettingsIO_UserProfile> profile);
    void AdoptKeySend(std::unique_ptr<TSettingsIO_UserKeySend> keySend);
    // Moves an entry from one list position to another, as dragging a grid row does.
    void MoveProfile(int from, int to);
    void MoveKeySend(int from, int to);

    int IndexOfProfile(std::string_view id) const;
    int IndexOfSendOccurence(std::string_view id, int occurence) const;
    int KeySendCount(std::string_view id) const;
    bool IsActiveProfile(int index) const;
    // Whether the Send To window can be found now; the index is not consulted.
    bool IsValidProfile(int index) const;
    bool IsActiveKeySend(std::string_view id, int index) const;
    // The occurrence has something to press: Keys, or one of the modifiers.
    bool IsValidKeySend(std::string_view id, int index) const;
    bool AnyProfileActive() const;

    // The grids' accessors. Fields up to ufProfileActive address the Group at index; the
    // others the occurrence index of Group id.
    quill::FieldValue GetFieldValue(TSettingsIO_User_Field field, int index, const std::string& id);
    // Marks the configuration modified (stopping a running engine), converts value to the
    // field's type and stores it through the field's writer. A null value stores nothing; one
    // that cannot be converted throws QuillError and stores nothing.
    void SetFieldValue(TSettingsIO_User_Field field, int index, const std::string& id,
                       const quill::FieldValue& value);

    bool AllInstances() const { return allInstances_; }
    void SetAllInstances(bool value) { allInstances_ = value; }
    bool DelayBetweenGroups() const { return delayBetweenGroups_; }
    void SetDelayBetweenGroups(bool value) { delayBetweenGroups_ = value; }
    bool DelayBetweenGroupsRandom() const { return delayBetweenGroupsRandom_; }
    void SetDelayBetweenGroupsRandom(bool value) { delayBetweenGroupsRandom_ = value; }
    std::int32_t GroupDelay() const { return groupDelay_; }
    void SetGroupDelay(std::int32_t value) { groupDelay_ = value; }
    bool RandomizeGroups() const { return randomizeGroups_; }
    void SetRandomizeGroups(bool value) { randomizeGroups_ = value; }
    const std::string& SecondaryHotKeys() const { return secondaryHotKeys_; }
    void SetSecondaryHotKeys(std::string value) { secondaryHotKeys_ = std::move(value); }
    std::int32_t SendToInstNo() const { return sendToInstNo_; }
    void SetSendToInstNo(std::int32_t value) { sendToInstNo_ = value; }
    const std::string& SendToName() const { return sendToName_; }
    void SetSendToName(std::string value) { sendToName_ = std::move(value); }
    bool ThreadAttach() const { return threadAttach_; }
    void SetThreadAttach(bool value) { threadAttach_ = value; }

private:
    // Reads the field when value is null, else writes it.
    quill::FieldValue accessField(TSettingsIO_User_Field field, int index, const std::string& id,
                                  const quill::FieldValue& value);
    quill::FieldValue profileField(TSettingsIO_User_Field field, TSettingsIO_UserProfile& profile,
                                   const quill::FieldValue& value);
    quill::FieldValue keySendField(TSettingsIO_User_Field field, TSettingsIO_UserKeySend& keySend,
                                   const quill::FieldValue& value);
    void clearLists();

    bool allInstances_ = false;
    bool delayBetweenGroups_ = false;
    bool delayBetweenGroupsRandom_ = false;
    std::int32_t groupDelay_ = 100;
    bool randomizeGroups_ = false;
    std::string secondaryHotKeys_;
    std::int32_t sendToInstNo_ = 1;
    std::string sendToName_;
    bool threadAttach_ = false;

    ProfileList profiles_;
    KeySendList keySends_;
    bool modified_ = false;
    std::function<void()> stopSending_;
    std::function<bool()> sendToProbe_;
};

}  // namespace quill
