import QtQuick
import "native"

// Its component library names native code.
Thing {}
