#pragma once

#include "records/ConfigFields.h"
#include "tablet/android/config/ViewDetailsBulletModel.h"
#include "tablet/android/config/ViewDetailsModel.h"

/// The field tables of a detail that several sections read alike.
class ViewDetailsFields {
public:
    /// A bullet's title and the line under it.
    static const ConfigFields<ViewDetailsBulletModel>& bullet();
    /// The same, for bullets that start a part of their detail's demonstration: they carry
    /// its id.
    static const ConfigFields<ViewDetailsBulletModel>& bulletWithId();
    /// What a page detail (internet, address check) shows: its id and texts; the video and
    /// the logos may be absent (the internet page then leaves its video band empty). The
    /// bullets are the section's own.
    static const ConfigFields<ViewDetailsModel>& pageDetail();
};
