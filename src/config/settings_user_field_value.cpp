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

quill::FieldValue TSettingsIO_User::profileField(TSettingsIO_User_Field field, TSettingsIO_UserProfile& P,
                                                 const quill::FieldValue& value) {
    using V = quill::FieldValue;
    const bool read = value.isNull();
    // Every write converts first, so a value that does not convert stores nothing.
    switch (field) {
        case ufProfileDescription:
            if (read) return V(P.Description());
            P.SetDescription(value.toString());
            break;
        case ufProfileInterrupt:
            if (read) return V(P.Interrupt());
            P.SetInterrupt(value.toBoolean());
            break;
        case ufProfileActivateOn:
            if (read) return V(static_cast<int>(P.ActivateOn()));
            P.SetActivateOnOrdinal(value.toInteger());
            break;
        case ufProfileFrequency:
            if (read) return V(P.Frequency());
            P.SetFrequency(value.toInteger());
            break;
        case ufProfileIdle:
            if (read) return V(P.Idle());
            P.SetIdle(value.toInteger());
            break;
        case ufProfilePelColor:
            if (read) return V(P.PelColor());
            P.SetPelColor(value.toInteger());
            break;
        case ufProfilePelColorNOT:
            if (read) return V(P.PelColorNOT());
            P.SetPelColorNOT(value.toBoolean());
            break;
        case ufProfilePelXClient:
            if (read) return V(P.PelXClient());
            P.SetPelXClient(value.toReal());
            break;
        case ufProfilePelXScreen:
            if (read) return V(P.PelXScreen());
            P.SetPelXScreen(value.toInteger());
            break;
        case ufProfilePelYClient:
            if (read) return V(P.PelYClient());
            P.SetPelYClient(value.toReal());
            break;
        case ufProfilePelYScreen:
            if (read) return V(P.PelYScreen());
            P.SetPelYScreen(value.toInteger());
            break;
        case ufProfileInstant:
            if (read) return V(P.Instant());
            P.SetInstant(value.toBoolean());
            break;
        case ufProfileStatusOffOn:
            if (read) return V(P.StatusOffOn());
            P.SetStatusOffOn(value.toInteger());
            break;
        case ufProfileActive:
            if (read) return V(P.Active());
            P.SetActive(value.toBoolean());
            break;
        default:
            break;
    }
    return V(std::string());
}

quill::FieldValue TSettingsIO_User::keySendField(TSettingsIO_User_Field field, TSettingsIO_UserKeySend& A,
                                                 const quill::FieldValue& value) {
    using V = quill::FieldValue;
    const bool read = value.isNull();
    switch (field) {
        case ufSendShift:
            if (read) return V(A.Shift());
            A.SetShift(value.toBoolean());
            break;
        case ufSendCtrl:
            if (read) return V(A.Ctrl());
            A.SetCtrl(value.toBoolean());
            break;
        case ufSendAlt:
            if (read) return V(A.Alt());
            A.SetAlt(value.toBoolean());
            break;
        case ufSendSend:
            if (read) return V(A.Keys());
            A.SetKeys(value.toString());
            break;
        case ufSendRaw:
            if (read) return V(A.Raw());
            A.SetRaw(value.toBoolean());
            break;
        case ufXCoordClient:
            if (read) return V(A.XCoordClient());
            A.SetXCoordClient(value.toReal());
            break;
        case ufXCoordScreen:
            if (read) return V(A.XCoordScreen());
            A.SetXCoordScreen(value.toInteger());
            break;
        case ufYCoordClient:
            if (read) return V(A.YCoordClient());
            A.SetYCoordClient(value.toReal());
            break;
        case ufYCoordScreen:
            if (read) return V(A.YCoordScreen());
            A.SetYCoordScreen(value.toInteger());
            break;
        case ufSendDuration:
            if (read) return V(A.Duration());
            A.SetDuration(value.toInteger());
            break;
        case ufSendPreDelay:
            if (read) return V(A.PreDelay());
            A.SetPreDelay(value.toInteger());
            break;
        case ufSendDelay:
            if (read) return V(A.Delay());
            A.SetDelay(value.toInteger());
            break;
        case ufSendActive:
            if (read) return V(A.Active());
            A.SetActive(value.toBoolean());
            break;
        case ufSendComment:
            if (read) return V(A.Comment());
            A.SetComment(value.toString());
            break;
        case ufSendMethod:
            if (read) return V(A.GetSendMethod());
            A.SetSendMethod(value.toInteger());
            break;
        case ufSendPlaySound:
            if (read) return V(A.PlaySound());
            A.SetPlaySound(value.toString());
            break;
        default:
            break;
    }
    return V(std::string());
}

}  // namespace quill
