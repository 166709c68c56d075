#pragma once

class AddressForm;
class AddressHeading;
class TrackModel;
struct AddressCheckerCopy;

/// What the steps of the address check share, handed to each step's constructor by the
/// page that hosts them (and outlives them): the typed form, the copy, the heading and the
/// tracking names.
struct AddressStepContext {
    AddressForm& form;
    const AddressCheckerCopy& copy;
    AddressHeading& heading;
    const TrackModel& tracks;
};
