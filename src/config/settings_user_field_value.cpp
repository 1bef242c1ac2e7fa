// The grids' generic accessor of TSettingsIO_User: one field of a Group or an Action, read
// or written by its TSettingsIO_User_Field.

#include "config/settings_user.h"

namespace quill {

quill::FieldValue TSettingsIO_User::GetFieldValue(TSettingsIO_User_Field field, int index,
                                                  const std::string& id) {
    return accessField(field, index, id, quill::FieldValue());
}

void TSettingsIO_User::SetFieldValue(TSettingsIO_User_Field field, int index, const std::string& id,
                                     const quill::FieldValue& value) {
    if (value.isNull()) return;
    // Even an unchanged value counts as an edit, and stops a running engine.
    SetModified(true);
    accessField(field, index, id, value);
}

quill::FieldValue TSettingsIO_User::accessField(TSettingsIO_User_Field field, int index,
                                                const std::string& id, const quill::FieldValue& value) {
    if (field >= ufProfileDescription && field <= ufProfileActive)
        return profileField(field, Profile(index), value);
    if (field >= ufSendShift && field <= ufSendPlaySound)
        return keySendField(field, KeySend(IndexOfSendOccurence(id, index)), value);
    return quill::FieldValue(std::string());
}

quill::FieldValue TSettingsIO_User::profileField(TSettingsIO_User_Field field,
                                                 TSettingsIO_UserProfile& profile,
                                                 const quill::FieldValue& value) {
    using V = quill::FieldValue;
    const bool read = value.isNull();
    // Every write converts first, so a value that does not convert stores nothing.
    switch (field) {
        case ufProfileDescription:
            if (read) return V(profile.Description());
            profile.SetDescription(value.toString());
            break;
        case ufProfileInterrupt:
            if (read) return V(profile.Interrupt());
            profile.SetInterrupt(value.toBoolean());
            break;
        case ufProfileActivateOn:
            if (read) return V(static_cast<int>(profile.ActivateOn()));
            profile.SetActivateOnOrdinal(value.toInteger());
            break;
        case ufProfileFrequency:
            if (read) return V(profile.Frequency());
            profile.SetFrequency(value.toInteger());
            break;
        case ufProfileIdle:
            if (read) return V(profile.Idle());
            profile.SetIdle(value.toInteger());
            break;
        case ufProfilePelColor:
            if (read) return V(profile.PelColor());
            profile.SetPelColor(value.toInteger());
            break;
        case ufProfilePelColorNOT:
            if (read) return V(profile.PelColorNOT());
            profile.SetPelColorNOT(value.toBoolean());
            break;
        case ufProfilePelXClient:
            if (read) return V(profile.PelXClient());
            profile.SetPelXClient(value.toReal());
            break;
        case ufProfilePelXScreen:
            if (read) return V(profile.PelXScreen());
            profile.SetPelXScreen(value.toInteger());
            break;
        case ufProfilePelYClient:
            if (read) return V(profile.PelYClient());
            profile.SetPelYClient(value.toReal());
            break;
        case ufProfilePelYScreen:
            if (read) return V(profile.PelYScreen());
            profile.SetPelYScreen(value.toInteger());
            break;
        case ufProfileInstant:
            if (read) return V(profile.Instant());
            profile.SetInstant(value.toBoolean());
            break;
        case ufProfileStatusOffOn:
            if (read) return V(profile.StatusOffOn());
            profile.SetStatusOffOn(value.toInteger());
            break;
        case ufProfileActive:
            if (read) return V(profile.Active());
            profile.SetActive(value.toBoolean());
            break;
        default:
            break;
    }
    return V(std::string());
}

quill::FieldValue TSettingsIO_User::keySendField(TSettingsIO_User_Field field,
                                                 TSettingsIO_UserKeySend& keySend,
                                                 const quill::FieldValue& value) {
    using V = quill::FieldValue;
    const bool read = value.isNull();
    switch (field) {
        case ufSendShift:
            if (read) return V(keySend.Shift());
            keySend.SetShift(value.toBoolean());
            break;
        case ufSendCtrl:
            if (read) return V(keySend.Ctrl());
            keySend.SetCtrl(value.toBoolean());
            break;
        case ufSendAlt:
            if (read) return V(keySend.Alt());
            keySend.SetAlt(value.toBoolean());
            break;
        case ufSendSend:
            if (read) return V(keySend.Keys());
            keySend.SetKeys(value.toString());
            break;
        case ufSendRaw:
            if (read) return V(keySend.Raw());
            keySend.SetRaw(value.toBoolean());
            break;
        case ufXCoordClient:
            if (read) return V(keySend.XCoordClient());
            keySend.SetXCoordClient(value.toReal());
            break;
        case ufXCoordScreen:
            if (read) return V(keySend.XCoordScreen());
            keySend.SetXCoordScreen(value.toInteger());
            break;
        case ufYCoordClient:
            if (read) return V(keySend.YCoordClient());
            keySend.SetYCoordClient(value.toReal());
            break;
        case ufYCoordScreen:
            if (read) return V(keySend.YCoordScreen());
            keySend.SetYCoordScreen(value.toInteger());
            break;
        case ufSendDuration:
            if (read) return V(keySend.Duration());
            keySend.SetDuration(value.toInteger());
            break;
        case ufSendPreDelay:
            if (read) return V(keySend.PreDelay());
            keySend.SetPreDelay(value.toInteger());
            break;
        case ufSendDelay:
            if (read) return V(keySend.Delay());
            keySend.SetDelay(value.toInteger());
            break;
        case ufSendActive:
            if (read) return V(keySend.Active());
            keySend.SetActive(value.toBoolean());
            break;
        case ufSendComment:
            if (read) return V(keySend.Comment());
            keySend.SetComment(value.toString());
            break;
        case ufSendMethod:
            if (read) return V(keySend.GetSendMethod());
            keySend.SetSendMethod(value.toInteger());
            break;
        case ufSendPlaySound:
            if (read) return V(keySend.PlaySound());
            keySend.SetPlaySound(value.toString());
            break;
        default:
            break;
    }
    return V(std::string());
}

}  // namespace quill
