import QtQuick

// A small drawing standing for one of the platform symbols the home page's
// sheets name: "doc.text", "star", "star.fill".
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
        ctx.lineWidth = 1.8

        function star() {
            ctx.beginPath()
            for (let i = 0; i < 10; ++i) {
                const r = i % 2 === 0 ? 10.5 : 4.6
                const a = -Math.PI / 2 + i * Math.PI / 5
                const x = 12 + r * Math.cos(a)
                const y = 12.8 + r * Math.sin(a)
                if (i === 0)
                    ctx.moveTo(x, y)
                else
                    ctx.lineTo(x, y)
            }
            ctx.closePath()
        }

        switch (symbol.name) {
        case "doc.text":
            ctx.beginPath()
            ctx.moveTo(5, 2.5)
            ctx.lineTo(14.5, 2.5)
            ctx.lineTo(19, 7)
            ctx.lineTo(19, 21.5)
            ctx.lineTo(5, 21.5)
            ctx.closePath()
            ctx.stroke()
            for (const y of [10, 13.5, 17]) {
                ctx.beginPath()
                ctx.moveTo(8.5, y)
                ctx.lineTo(15.5, y)
                ctx.stroke()
            }
            break
        case "star":
            ctx.lineWidth = 1.6
            star()
            ctx.stroke()
            break
        case "star.fill":
            star()
            ctx.fill()
            break
        }
    }
}
