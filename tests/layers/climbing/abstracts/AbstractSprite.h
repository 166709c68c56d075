#pragma once

// The header the probe beside it climbs to: a stand-in of the user interface's own.
class AbstractSprite;
