// The grids' generic accessor of TSettingsIO_User: one field of a Group or an Action, read
// or written by its TSettingsIO_User_Field.

#include "config/settings_user.h"

namespace quill {

quill::FieldValue TSettingsIO_User::FieldValue(TSettingsIO_User_Field AField, int AIndex,
                                               const std::string& AID, const quill::FieldValue& AValue) {
    // Even an unchanged value counts as an edit, and stops a running engine.
    if (!AValue.isNull()) SetModified(true);
    if (AField >= ufProfileDescription && AField <= ufProfileActive)
        return profileField(AField, Profile(AIndex), AValue);
    if (AField >= ufSendShift && AField <= ufSendPlaySound)
        return keySendField(AField, KeySend(IndexOfSendOccurence(AID, AIndex)), AValue);
    return quill::FieldValue(std::string());
}

quill::FieldValue TSettingsIO_User::profileField(TSettingsIO_User_Field AField, TSettingsIO_UserProfile& P,
                                                 const quill::FieldValue& AValue) {
    using V = quill::FieldValue;
    const bool read = AValue.isNull();
    // Every write converts first, so a value that does not convert stores nothing.
    switch (AField) {
        case ufProfileDescription:
            if (read) return V(P.Description());
            P.SetDescription(AValue.toString());
            break;
        case ufProfileInterrupt:
            if (read) return V(P.Interrupt());
            P.SetInterrupt(AValue.toBoolean());
            break;
        case ufProfileActivateOn:
            if (read) return V(static_cast<int>(P.ActivateOn()));
            P.SetActivateOnOrdinal(AValue.toInteger());
            break;
        case ufProfileFrequency:
            if (read) return V(P.Frequency());
            P.SetFrequency(AValue.toInteger());
            break;
        case ufProfileIdle:
            if (read) return V(P.Idle());
            P.SetIdle(AValue.toInteger());
            break;
        case ufProfilePelColor:
            if (read) return V(P.PelColor());
            P.SetPelColor(AValue.toInteger());
            break;
        case ufProfilePelColorNOT:
            if (read) return V(P.PelColorNOT());
            P.SetPelColorNOT(AValue.toBoolean());
            break;
        case ufProfilePelXClient:
            if (read) return V(P.PelXClient());
            P.SetPelXClient(AValue.toReal());
            break;
        case ufProfilePelXScreen:
            if (read) return V(P.PelXScreen());
            P.SetPelXScreen(AValue.toInteger());
            break;
        case ufProfilePelYClient:
            if (read) return V(P.PelYClient());
            P.SetPelYClient(AValue.toReal());
            break;
        case ufProfilePelYScreen:
            if (read) return V(P.PelYScreen());
            P.SetPelYScreen(AValue.toInteger());
            break;
        case ufProfileInstant:
            if (read) return V(P.Instant());
            P.SetInstant(AValue.toBoolean());
            break;
        case ufProfileStatusOffOn:
            if (read) return V(P.StatusOffOn());
            P.SetStatusOffOn(AValue.toInteger());
            break;
        case ufProfileActive:
            if (read) return V(P.Active());
            P.SetActive(AValue.toBoolean());
            break;
        default:
            break;
    }
    return V(std::string());
}

quill::FieldValue TSettingsIO_User::keySendField(TSettingsIO_User_Field AField, TSettingsIO_UserKeySend& A,
                                                 const quill::FieldValue& AValue) {
    using V = quill::FieldValue;
    const bool read = AValue.isNull();
    switch (AField) {
        case ufSendShift:
            if (read) return V(A.Shift());
            A.SetShift(AValue.toBoolean());
            break;
        case ufSendCtrl:
            if (read) return V(A.Ctrl());
            A.SetCtrl(AValue.toBoolean());
            break;
        case ufSendAlt:
            if (read) return V(A.Alt());
            A.SetAlt(AValue.toBoolean());
            break;
        case ufSendSend:
            if (read) return V(A.Keys());
            A.SetKeys(AValue.toString());
            break;
        case ufSendRaw:
            if (read) return V(A.Raw());
            A.SetRaw(AValue.toBoolean());
            break;
        case ufXCoordClient:
            if (read) return V(A.XCoordClient());
            A.SetXCoordClient(AValue.toReal());
            break;
        case ufXCoordScreen:
            if (read) return V(A.XCoordScreen());
            A.SetXCoordScreen(AValue.toInteger());
            break;
        case ufYCoordClient:
            if (read) return V(A.YCoordClient());
            A.SetYCoordClient(AValue.toReal());
            break;
        case ufYCoordScreen:
            if (read) return V(A.YCoordScreen());
            A.SetYCoordScreen(AValue.toInteger());
            break;
        case ufSendDuration:
            if (read) return V(A.Duration());
            A.SetDuration(AValue.toInteger());
            break;
        case ufSendPreDelay:
            if (read) return V(A.PreDelay());
            A.SetPreDelay(AValue.toInteger());
            break;
        case ufSendDelay:
            if (read) return V(A.Delay());
            A.SetDelay(AValue.toInteger());
            break;
        case ufSendActive:
            if (read) return V(A.Active());
            A.SetActive(AValue.toBoolean());
            break;
        case ufSendComment:
            if (read) return V(A.Comment());
            A.SetComment(AValue.toString());
            break;
        case ufSendMethod:
            if (read) return V(A.GetSendMethod());
            A.SetSendMethod(AValue.toInteger());
            break;
        case ufSendPlaySound:
            if (read) return V(A.PlaySound());
            A.SetPlaySound(AValue.toString());
            break;
        default:
            break;
    }
    return V(std::string());
}

}  // namespace quill
