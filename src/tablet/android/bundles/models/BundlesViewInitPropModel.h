#pragma once

/// How the bundles view starts: the opacity of its first panel.
class BundlesViewInitPropModel {
public:
    double initAlpha = 1;
};
