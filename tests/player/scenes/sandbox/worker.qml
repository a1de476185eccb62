import QtQuick
import QtQml.WorkerScript

// Starts a script on a thread of its own.
Item {
    WorkerScript { source: "inside.txt" }
}
