import QtQuick

// A small line drawing standing for one of the platform symbols the home page
// names: "magnifyingglass", "globe", "chevron.down", "film", "soccerball".
Canvas {
    id: symbol
    property string name
    property color color: "white"
    property real size: 16

    implicitWidth: size
    implicitHeight: size
    width: size
    height: size
    antialiasing: true

    onNameChanged: requestPaint()
    onColorChanged: requestPaint()
    onSizeChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        // Drawn on a 24 x 24 grid.
        ctx.scale(width / 24, height / 24)
        ctx.strokeStyle = symbol.color
        ctx.fillStyle = symbol.color
        ctx.lineCap = "round"
        ctx.lineJoin = "round"
        ctx.lineWidth = 2

        function circle(x, y, r) {
            ctx.beginPath()
            ctx.arc(x, y, r, 0, 2 * Math.PI)
            ctx.stroke()
        }
        function line(x1, y1, x2, y2) {
            ctx.beginPath()
            ctx.moveTo(x1, y1)
            ctx.lineTo(x2, y2)
            ctx.stroke()
        }

        switch (symbol.name) {
        case "magnifyingglass":
            ctx.lineWidth = 2.2
            circle(10, 10, 6.5)
            ctx.lineWidth = 2.6
            line(15, 15, 20.5, 20.5)
            break
        case "globe":
            ctx.lineWidth = 1.6
            circle(12, 12, 9)
            ctx.beginPath()
            ctx.ellipse(7.8, 3, 8.4, 18)
            ctx.stroke()
            line(3, 12, 21, 12)
            line(4.6, 7.5, 19.4, 7.5)
            line(4.6, 16.5, 19.4, 16.5)
            break
        case "chevron.down":
            ctx.lineWidth = 2.4
            ctx.beginPath()
            ctx.moveTo(6, 9)
            ctx.lineTo(12, 15)
            ctx.lineTo(18, 9)
            ctx.stroke()
            break
        case "film":
            ctx.lineWidth = 1.6
            ctx.beginPath()
            ctx.roundedRect(3, 3.5, 18, 17, 2.5, 2.5)
            ctx.stroke()
            line(7.5, 3.5, 7.5, 20.5)
            line(16.5, 3.5, 16.5, 20.5)
            line(7.5, 12, 16.5, 12)
            for (const y of [8, 12, 16]) {
                line(3, y, 7.5, y)
                line(16.5, y, 21, y)
            }
            break
        case "soccerball": {
            ctx.lineWidth = 1.4
            circle(12, 12, 10)
            const points = []
            for (let i = 0; i < 5; ++i) {
                const a = -Math.PI / 2 + i * 2 * Math.PI / 5
                points.push([12 + 4 * Math.cos(a), 12 + 4 * Math.sin(a)])
            }
            ctx.beginPath()
            ctx.moveTo(points[0][0], points[0][1])
            for (let i = 1; i < 5; ++i)
                ctx.lineTo(points[i][0], points[i][1])
            ctx.closePath()
            ctx.fill()
            for (let i = 0; i < 5; ++i) {
                const a = -Math.PI / 2 + i * 2 * Math.PI / 5
                line(points[i][0], points[i][1], 12 + 10 * Math.cos(a), 12 + 10 * Math.sin(a))
            }
            break
        }
        }
    }
}
